#include <Zu/HUD.h>

#include "base/Run.h"

#include <QFile>
#include <QXmlStreamReader>

#include <boost/filesystem/operations.hpp>

namespace Zu {

void HUD::showDynamicControl(const std::string& id, const std::wstring& key, bool shown)
{
    const auto place = dynamicControls.find(id);
    if (place == dynamicControls.end())
        return;
    if (!shown)
        std::erase(place->second, key);
    else if (std::ranges::count(place->second, key) == 0)
        place->second.push_back(key);
}

void HUD::clearDynamicControls(const std::string& id)
{
    if (dynamicControls.contains(id))
        dynamicControls.at(id).clear();
}

HUDManager* HUDManager::get()
{
    return &StandIn::runState<HUDManager>();
}

HUD* HUDManager::hudById(const std::string& id)
{
    const auto entry = huds.find(id);
    return entry == huds.end() ? nullptr : &entry->second;
}

bool HUDPersister::loadHUDs(const Zs::Path& file, Zs::Status& status)
{
    QFile source(QString::fromStdString(file.string()));
    if (!source.open(QIODevice::ReadOnly)) {
        status.addError("HUD_FILE_UNREADABLE", source.errorString().toStdWString());
        return false;
    }

    std::map<std::string, HUD> loaded;
    HUD* hud = nullptr;
    QXmlStreamReader xml(&source);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const std::string id = xml.attributes().value("id").toString().toStdString();
        if (xml.name() == u"hud")
            hud = &loaded[id];
        else if (hud && xml.name() == u"item")
            hud->items.push_back({id});
        else if (hud && xml.name() == u"dynamicControls")
            hud->dynamicControls.try_emplace(id);
    }
    if (xml.hasError()) {
        status.addError("HUD_FILE_FAULTY", xml.errorString().toStdWString());
        return false;
    }
    HUDManager::get()->huds.merge(loaded);
    return true;
}

bool ExtendedInfoLoader::load() const
{
    StandIn::Journal::get().calls.push_back("ExtendedInfoLoader::load " + stringTable);
    boost::system::error_code error;
    return boost::filesystem::is_directory(directory, error);
}

} // namespace Zu
