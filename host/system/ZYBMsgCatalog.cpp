#include <host/system/ZYBMsgCatalog.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <unordered_map>

namespace {

using Catalogue = std::unordered_map<std::string, ZYBMsgCatalog::Entry>;

Catalogue Load(std::string const& name)
{
    Catalogue catalogue;
    QFile file(QString::fromStdString(":/catalogues/" + name + ".json"));
    if (!file.open(QIODevice::ReadOnly))
        return catalogue;
    QJsonObject const entries = QJsonDocument::fromJson(file.readAll()).object();
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        QJsonValue const texts = entry.value();
        QJsonValue const title = texts.isArray() ? texts[0] : texts;
        catalogue[entry.key().toStdString()] = {title.toString().toStdString(), texts[1].toString().toStdString()};
    }
    return catalogue;
}

} // namespace

ZYBMsgCatalog::Entry const* ZYBMsgCatalog::Find(ZYBString const& catalogue, ZYBString const& key)
{
    static std::unordered_map<std::string, Catalogue> loaded;
    auto const [slot, isNew] = loaded.try_emplace(catalogue.Text());
    Catalogue& entries = slot->second;
    if (isNew)
        entries = Load(catalogue.Text());
    auto const entry = entries.find(key.Text());
    return entry == entries.end() ? nullptr : &entry->second;
}

ZYBUnicodeString ZYBMsgCatalog::BuildMessage(ZYBString const& catalogue, ZYBString const& key,
                                             ZYBUnicodeString const* /*parameters*/, int /*parameterCount*/,
                                             ZYBUnicodeString const& defaultText)
{
    Entry const* entry = Find(catalogue, key);
    return entry ? entry->title : defaultText;
}
