#pragma once

#include <Zs/Property.h>
#include <Zs/Resources.h>

#include <optional>
#include <string>
#include <vector>

namespace Zu {

/// A modal question, answered inside `show`. Its text is rich text.
class MessageBox {
public:
    enum class EIcon { None = 0, Information = 1, Critical = 2, Warning = 3, Error = 4 };
    enum class StandardButton { Ok = 0, Cancel = 1 };

    /// What `show` gives for a box that was closed and has no standard button.
    static constexpr int closed = -1;

    /// Each returns what `show` will give for the button: its place among those added.
    int addButton(std::wstring label, bool isDefault = false);
    int addButton(StandardButton button, bool isDefault = false);
    void setCheckBox(std::wstring label, bool checked);

    int show();
    bool isCheckBoxChecked() const { return checked; }

    Zs::Property<std::wstring> title;
    Zs::Property<std::wstring> text;
    Zs::Property<EIcon> icon;
    /// Shown in place of the icon.
    Zs::Property<const Zs::ImageSetResource*> image;

private:
    std::vector<std::wstring> buttons;
    int defaultButton = closed;
    int standardButton = closed;
    std::optional<std::wstring> checkBox;
    bool checked = false;
};

} // namespace Zu
