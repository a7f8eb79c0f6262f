#include "journal/Draft.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace journal {

namespace {

const QLatin1String formatName("conclusao-draft");
constexpr int formatVersion = 1;

QJsonArray pairsToJson(const NamedTexts& texts) {
    QJsonArray array;
    for (const auto& [name, text] : texts) {
        array.append(QJsonArray{name, text});
    }
    return array;
}

std::optional<NamedTexts> pairsFromJson(const QJsonValue& value) {
    if (!value.isArray()) {
        return std::nullopt;
    }
    NamedTexts texts;
    for (const QJsonValue& item : value.toArray()) {
        const QJsonArray pair = item.toArray();
        if (pair.size() != 2 || !pair[0].isString() || !pair[1].isString()) {
            return std::nullopt;
        }
        texts.append({pair[0].toString(), pair[1].toString()});
    }
    return texts;
}

} // namespace

QString textOf(const NamedTexts& texts, const QString& name) {
    for (const auto& [key, text] : texts) {
        if (key == name) {
            return text;
        }
    }
    return QString();
}

QByteArray toJson(const Draft& draft) {
    QJsonObject object{{"format", formatName},
                       {"version", formatVersion},
                       {"disease", draft.disease},
                       {"stored", draft.stored},
                       {"investigation", draft.investigation},
                       {"page", draft.page},
                       {"shownTabs", QJsonArray::fromStringList(draft.shownTabs)},
                       {"record", pairsToJson(draft.record)},
                       {"fields", pairsToJson(draft.fields)},
                       {"disabledFields", QJsonArray::fromStringList(draft.disabledFields)}};
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

std::optional<Draft> fromJson(const QByteArray& bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    if (object.value("format").toString() != formatName ||
        object.value("version").toInt() != formatVersion || !object.value("disease").isString() ||
        !object.value("stored").isBool() || !object.value("investigation").isBool() ||
        !object.value("page").isString() || !object.value("shownTabs").isArray() ||
        !object.value("disabledFields").isArray()) {
        return std::nullopt;
    }
    Draft draft;
    draft.disease = object.value("disease").toString();
    draft.stored = object.value("stored").toBool();
    draft.investigation = object.value("investigation").toBool();
    draft.page = object.value("page").toString();
    const auto names = [](const QJsonValue& value) -> std::optional<QStringList> {
        QStringList list;
        for (const QJsonValue& item : value.toArray()) {
            if (!item.isString()) {
                return std::nullopt;
            }
            list << item.toString();
        }
        return list;
    };
    const auto shownTabs = names(object.value("shownTabs"));
    const auto disabledFields = names(object.value("disabledFields"));
    if (!shownTabs || !disabledFields) {
        return std::nullopt;
    }
    draft.shownTabs = *shownTabs;
    draft.disabledFields = *disabledFields;
    const auto record = pairsFromJson(object.value("record"));
    const auto fields = pairsFromJson(object.value("fields"));
    if (!record || !fields) {
        return std::nullopt;
    }
    draft.record = *record;
    draft.fields = *fields;
    return draft;
}

} // namespace journal
