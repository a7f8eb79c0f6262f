#pragma once

#include <QString>

namespace testsupport {

// A fresh database copied from korva_template on the private test cluster; dropped again when
// the object goes away, so every suite starts from the schema and seed alone.
class TestDatabase {
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    static QString host();
    static int port();
    QString name() const { return name_; }

    // Writes KorvaNet.ini into the folder, pointing at this database, with the installation's
    // date templates; returns its path.
    QString writeProfile(const QString& folder,
                         const QString& driver = QStringLiteral("POSTGRESQL")) const;

    // Runs a statement outside the program's own connection (setting up or checking data).
    void exec(const QString& sql) const;
    // First column of the first row as text; empty for NULL or no row.
    QString scalar(const QString& sql) const;

private:
    QString name_;
};

} // namespace testsupport
