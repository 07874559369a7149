#pragma once

#include <Zs/Property.h>

#include <any>
#include <memory>
#include <string>

namespace Zs {
class ImageSetResource;
class Resource;
} // namespace Zs

namespace Zu {

enum class ToolTipFormat { Rich = 2 };

struct ToolTipInfo {
    ToolTipInfo() = default;
    explicit ToolTipInfo(std::wstring title, std::wstring text = {}, const Zs::Resource* clip = nullptr)
        : base(std::move(title)), description(std::move(text)), toolClip(clip)
    {}

    Zs::Property<std::wstring> base;
    Zs::Property<std::wstring> description;
    Zs::Property<const Zs::Resource*> toolClip;
    Zs::Property<ToolTipFormat> format{ToolTipFormat::Rich};
};

/// Describes a command, an input or an item to the user. Its key identifies it.
class Info {
public:
    Info(std::wstring key, std::wstring name, const Zs::ImageSetResource* icon = nullptr)
        : name(std::move(name)), icon(icon), identifier(std::move(key))
    {}

    /// An Info for one input or item alone, which deletes it.
    static Info* makeOwned(Info info)
    {
        info.markAsNeedingDeletion(true);
        return new Info(std::move(info));
    }

    const std::wstring& key() const { return identifier; }
    ToolTipInfo& tooltip() { return tip; }
    const ToolTipInfo& tooltip() const { return tip; }
    /// Whoever holds the Info is to delete it.
    void markAsNeedingDeletion(bool needed) { owned = needed; }
    bool needsDeletion() const { return owned; }

    Zs::Property<std::wstring> name;
    Zs::Property<const Zs::ImageSetResource*> icon;
    /// A command's id in the help system.
    Zs::Property<std::string> helpId;
    /// For a dimension, the display name of its parameter as a `const wchar_t*`.
    Zs::Property<std::any> anyData;

private:
    std::wstring identifier;
    ToolTipInfo tip;
    bool owned = false;
};

struct InfoDeleter {
    void operator()(Info* info) const
    {
        if (info->needsDeletion())
            std::default_delete<Info>()(info);
    }
};

/// Holds an Info, and owns it if it is marked for deletion.
using HeldInfo = std::unique_ptr<Info, InfoDeleter>;

} // namespace Zu
