#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

namespace journal {

using NamedTexts = QList<QPair<QString, QString>>;

// The text of a name in the list; empty when it is not there.
QString textOf(const NamedTexts& texts, const QString& name);

// The record being typed, as the journal keeps it on disk: enough to put it back on screen as the
// user left it. Personal texts are held scrambled, as the database holds them.
struct Draft {
    QString disease;            // the launch's disease code
    bool stored = false;        // a stored notification being changed, rather than a new one
    bool investigation = false; // the conclusion was being typed
    QString page;               // the active tab sheet
    QStringList shownTabs;      // the tab sheets whose tab was shown
    NamedTexts record;          // every column of the notification row, the key among them
    NamedTexts fields;          // the unbound edits, in the form's order; personal ones scrambled
    QStringList
        disabledFields; // the edits the rules had disabled (the age when a birth date is given)

    bool operator==(const Draft& other) const = default;
};

QByteArray toJson(const Draft& draft);
// Nothing when the bytes are no draft of this version: truncated, damaged, or written by
// another version of the program.
std::optional<Draft> fromJson(const QByteArray& bytes);

} // namespace journal
