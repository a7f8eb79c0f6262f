#include "data/Placeholders.h"

#include "data/Connection.h"

#include <gtest/gtest.h>

namespace {

using data::bindPlaceholders;
using data::Value;

TEST(Placeholders, OnlyRealPlaceholdersAreReplaced) {
    const QList<QPair<QString, Value>> values = {{"a", "1"}, {"b", std::nullopt}};
    const struct {
        const char* sql;
        const char* expected;
        int params;
    } cases[] = {
        {"select * from t where x = :a", "select * from t where x = $1", 1},
        {"where x = :a and y = :b or z = :A", "where x = $1 and y = $2 or z = $1", 2},
        {"select x::text, :a::int", "select x::text, $1::int", 1},
        {"select ':a', 'it''s :a', :b", "select ':a', 'it''s :a', $1", 1},
        {"select E'\\' :a', :a", "select E'\\' :a', $1", 1},
        {"select \":a\" from t", "select \":a\" from t", 0},
        {"select 1 -- :a\n, :a", "select 1 -- :a\n, $1", 1},
        {"select /* :a /* :b */ :a */ :b", "select /* :a /* :b */ :a */ $1", 1},
        {"select $q$ :a $q$, $$ :b $$, :a", "select $q$ :a $q$, $$ :b $$, $1", 1},
        {"select $1, a$b, :a", "select $1, a$b, $1", 1},
        {"select x[1:2], : a, :", "select x[1:2], : a, :", 0},
        {"select 'unterminated :a", "select 'unterminated :a", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        const auto bound = bindPlaceholders(QString::fromUtf8(c.sql), values);
        EXPECT_EQ(bound.sql, QString::fromUtf8(c.expected));
        EXPECT_EQ(bound.params.size(), c.params);
    }
}

TEST(Placeholders, ValuesFollowTheOrderOfFirstUse) {
    const auto bound = bindPlaceholders("select :second, :first, :second",
                                        {{"first", "1"}, {"second", "2"}, {"unused", "3"}});
    EXPECT_EQ(bound.sql, "select $1, $2, $1");
    EXPECT_EQ(bound.params, QList<Value>({"2", "1"}));
}

TEST(Placeholders, APlaceholderWithoutValueNamesItself) {
    try {
        bindPlaceholders("select :known, :unknown_one", {{"known", "1"}});
        FAIL() << "no error";
    } catch (const data::DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find(":unknown_one"), std::string::npos);
    }
}

} // namespace
