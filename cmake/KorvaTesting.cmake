include(GoogleTest)

# The private PostgreSQL cluster lives outside the build tree: its socket path must stay short,
# and the server account must be able to reach it when the tests run as root.
string(MD5 _korva_build_hash "${CMAKE_BINARY_DIR}")
string(SUBSTRING "${_korva_build_hash}" 0 10 _korva_build_hash)
execute_process(COMMAND id -u OUTPUT_VARIABLE _korva_uid OUTPUT_STRIP_TRAILING_WHITESPACE)
set(KORVA_TEST_PGHOST "/tmp/korva-pg-${_korva_uid}-${_korva_build_hash}")
set(KORVA_TEST_PGPORT 5445)

add_test(NAME pg_cluster_start
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/support/pg_cluster.sh start
                 ${KORVA_TEST_PGHOST} ${KORVA_TEST_PGPORT} ${CMAKE_SOURCE_DIR}/db)
set_tests_properties(pg_cluster_start PROPERTIES FIXTURES_SETUP pg)
add_test(NAME pg_cluster_stop
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/support/pg_cluster.sh stop
                 ${KORVA_TEST_PGHOST} ${KORVA_TEST_PGPORT})
set_tests_properties(pg_cluster_stop PROPERTIES FIXTURES_CLEANUP pg)

# A PgBouncer in transaction pooling mode in front of that cluster, for the pooled scenario runs.
set(KORVA_TEST_POOL_PORT 6445)
add_test(NAME pgbouncer_start
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/support/pgbouncer.sh start
                 ${KORVA_TEST_PGHOST} ${KORVA_TEST_PGPORT} ${KORVA_TEST_POOL_PORT})
set_tests_properties(pgbouncer_start PROPERTIES FIXTURES_SETUP pgbouncer FIXTURES_REQUIRED pg)
add_test(NAME pgbouncer_stop
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/support/pgbouncer.sh stop
                 ${KORVA_TEST_PGHOST} ${KORVA_TEST_PGPORT} ${KORVA_TEST_POOL_PORT})
set_tests_properties(pgbouncer_stop PROPERTIES FIXTURES_CLEANUP pgbouncer FIXTURES_REQUIRED pg)

# Servers on TCP with and without TLS, with a test CA, for the tests of the connection's trust
# (tests/support/pg_tls.sh, tests/support/TlsServers.h).
set(KORVA_TEST_TLS_DIR "/tmp/korva-tls-${_korva_uid}-${_korva_build_hash}")
add_test(NAME tls_servers_start
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/support/pg_tls.sh start ${KORVA_TEST_TLS_DIR})
set_tests_properties(tls_servers_start PROPERTIES FIXTURES_SETUP tls)
add_test(NAME tls_servers_stop
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/support/pg_tls.sh stop ${KORVA_TEST_TLS_DIR})
set_tests_properties(tls_servers_stop PROPERTIES FIXTURES_CLEANUP tls)

# korva_add_test(NAME SOURCES ... LIBS ... [DATABASE] [TLS_SERVERS] [QT_OFFSCREEN])
# DATABASE: the suite needs the private cluster (see tests/support/TestDatabase.h).
# TLS_SERVERS: the suite needs the TLS servers (see tests/support/TlsServers.h), and not the
# private cluster.
function(korva_add_test name)
    cmake_parse_arguments(ARG "DATABASE;TLS_SERVERS;QT_OFFSCREEN" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
    set(_props "")
    if(ARG_QT_OFFSCREEN)
        list(APPEND _props ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    endif()
    if(ARG_DATABASE)
        list(APPEND _props FIXTURES_REQUIRED pg)
        target_link_libraries(${name} PRIVATE testsupport)
    elseif(ARG_TLS_SERVERS)
        list(APPEND _props FIXTURES_REQUIRED tls)
        target_link_libraries(${name} PRIVATE testsupport)
        target_compile_definitions(${name} PRIVATE KORVA_TEST_TLS_DIR="${KORVA_TEST_TLS_DIR}")
    endif()
    # Parameterised cases are named by their suite's name generator (tests/support/CaseNames.h),
    # never by their printed value, which may change from run to run.
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES PROPERTIES ${_props})
endfunction()
