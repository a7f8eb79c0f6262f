#!/usr/bin/env bash
# Sourced by the build scripts: the CMake arguments that put ccache in front of the compiler when
# it is installed. A second build of the same sources, in another folder or checkout, then takes
# its objects from the cache instead of compiling them again.
compiler_cache_args=()
if command -v ccache >/dev/null 2>&1; then
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}
    export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
    export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-20G}
    compiler_cache_args=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
