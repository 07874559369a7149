/*
 * Supplies the labels, tooltips and images of the fastener inputs, each through a function that
 * builds its item on the first call and returns the same address from then on. That stable address
 * matters: the tables of heads and drives store these functions, and ranking compares the
 * addresses they return. The keys name the items inside the program, while the text ids and
 * English texts are for display. Matching with a template's properties uses neither, but the
 * separate values in those tables.
 */
#include "FastenerInfos.h"

#include "InfoBuilder.h"
#include "Resources.h"

namespace Za {

using Images = Brevanta::Resources;

Zu::Info* infoBCBoltGroup()
{
    // A function-local static is built once, even if several threads call at the same time, and it
    // lasts until the program ends. Callers must not delete the item.
    static auto info = makeInfo({.key = L"infoBCBoltGroup", .name = {"BoltConnCmdBoltGroup", "Fastener"}});
    return &info;
}

Zu::Info* infoBCBoltCreate()
{
    // Label and tooltip title share one text id, so their English texts have to stay alike.
    static auto info = makeInfo(
        {.key = L"infoBCBoltCreate",
         .name = {"BoltConnCmdBoltCreate", "Create Component"},
         .tooltip = {"BoltConnCmdBoltCreate", "Create Component"},
         .description = {"BoltConnCmdBoltCreateToolTip",
                         "Creates an external component that contains the geometry of the fastener and references it "
                         "into the active design.\n\nIdentical fasteners reference the same external component."}});
    return &info;
}

Zu::Info* infoBCHeadType()
{
    // Fields that are not named keep their defaults; this heading has neither a description nor an
    // icon. It is not in headTypes, so no template value leads to it.
    static auto info = makeInfo({.key = L"infoBCHeadType", .name = {"BoltConnCmdHeadType", "Head"}});
    return &info;
}

Zu::Info* infoBCHeadTypeFlat()
{
    // Designated initializers must follow the order in which the fields are declared, so keep the
    // sequence of key, name, description and icon when adding to it. This head has rank 0 and
    // comes first in the index whenever it has a template.
    static auto info =
        makeInfo({.key = L"infoBCHeadTypeFlat",
                  .name = {"BoltConnCmdHeadTypeFlat", "Flat"},
                  .description = {"BoltConnCmdHeadTypeFlatToolTip", "Creates a fastener with a flat head."},
                  .icon = Images::boltConnImage(L"Flat")});
    return &info;
}

// Found by the template value "Pan" and not by the key; renaming the key would not change which
// templates match.
Zu::Info* infoBCHeadTypePan()
{
    static auto info =
        makeInfo({.key = L"infoBCHeadTypePan",
                  .name = {"BoltConnCmdHeadTypePan", "Pan"},
                  .description = {"BoltConnCmdHeadTypePanToolTip", "Creates a fastener with a pan head."},
                  .icon = Images::boltConnImage(L"Pan")});
    return &info;
}

Zu::Info* infoBCHeadTypeRoundWasher()
{
    // The label has a space but the template value "RoundWasher" has none, so the label can be
    // translated without touching the match.
    static auto info = makeInfo(
        {.key = L"infoBCHeadTypeRoundWasher",
         .name = {"BoltConnCmdHeadTypeRoundWasher", "Round Washer"},
         .description = {"BoltConnCmdHeadTypeRoundWasherToolTip", "Creates a fastener with a round washer head."},
         .icon = Images::boltConnImage(L"RoundWasher")});
    return &info;
}

// Values are compared as a whole, so "Round" does not also catch "RoundWasher", although that row
// stands before it.
Zu::Info* infoBCHeadTypeRound()
{
    static auto info =
        makeInfo({.key = L"infoBCHeadTypeRound",
                  .name = {"BoltConnCmdHeadTypeRound", "Round"},
                  .description = {"BoltConnCmdHeadTypeRoundToolTip", "Creates a fastener with a round head."},
                  .icon = Images::boltConnImage(L"Round")});
    return &info;
}

// Nothing here marks a head as countersunk; the panel decides that with isCountersunkHead.
Zu::Info* infoBCHeadTypeOval()
{
    static auto info =
        makeInfo({.key = L"infoBCHeadTypeOval",
                  .name = {"BoltConnCmdHeadTypeOval", "Oval"},
                  .description = {"BoltConnCmdHeadTypeOvalToolTip", "Creates a fastener with an oval head."},
                  .icon = Images::boltConnImage(L"Oval")});
    return &info;
}

// Shares its label and its template value "Hex" with a drive. The two stay apart because heads and
// drives are looked up in different tables, from different properties, and have different keys.
Zu::Info* infoBCHeadTypeHex()
{
    static auto info =
        makeInfo({.key = L"infoBCHeadTypeHex",
                  .name = {"BoltConnCmdHeadTypeHex", "Hex"},
                  .description = {"BoltConnCmdHeadTypeHexToolTip", "Creates a fastener with a hex head."},
                  .icon = Images::boltConnImage(L"Hex")});
    return &info;
}

// Last of the ranked heads, at 6. A further head needs a row in headTypes as well as a function
// here, or buildFamilyIndex skips its templates.
Zu::Info* infoBCHeadTypeHexWasher()
{
    static auto info =
        makeInfo({.key = L"infoBCHeadTypeHexWasher",
                  .name = {"BoltConnCmdHeadTypeHexWasher", "Hex Washer"},
                  .description = {"BoltConnCmdHeadTypeHexWasherToolTip", "Creates a fastener with a hex washer head."},
                  .icon = Images::boltConnImage(L"HexWasher")});
    return &info;
}

// The names say slot, but the user reads "Drive" and the templates call the property "driveType".
Zu::Info* infoBCSlotType()
{
    static auto info = makeInfo({.key = L"infoBCSlotType", .name = {"BoltConnCmdSlotType", "Drive"}});
    return &info;
}

// Rank 0 among the drives. As it is no head, ItemOrder sees it as (7, 0, key).
Zu::Info* infoBCSlotTypePhillips()
{
    static auto info = makeInfo({.key = L"infoBCSlotTypePhillips",
                                 .name = {"BoltConnCmdSlotTypePhillips", "Phillips"},
                                 .description = {"BoltConnCmdSlotTypePhillipsToolTip",
                                                 "Creates a Phillips style drive in the head of the fastener."},
                                 .icon = Images::boltConnImage(L"Phillips")});
    return &info;
}

// Rank 1, so when the chosen drive is not on offer and the head has no Phillips template, the
// choice moves here if it can.
Zu::Info* infoBCSlotTypePozidriv()
{
    static auto info = makeInfo({.key = L"infoBCSlotTypePozidriv",
                                 .name = {"BoltConnCmdSlotTypePozidriv", "Pozidriv"},
                                 .description = {"BoltConnCmdSlotTypePozidrivToolTip",
                                                 "Creates a Pozidriv style drive in the head of the fastener."},
                                 .icon = Images::boltConnImage(L"Pozidriv")});
    return &info;
}

// Icon name and template value are both "TorxPlus", but they are separate strings with separate
// uses.
Zu::Info* infoBCSlotTypeTorxPlus()
{
    static auto info = makeInfo({.key = L"infoBCSlotTypeTorxPlus",
                                 .name = {"BoltConnCmdSlotTypeTorxPlus", "Torx Plus"},
                                 .description = {"BoltConnCmdSlotTypeTorxPlusToolTip",
                                                 "Creates a Torx Plus style drive in the head of the fastener."},
                                 .icon = Images::boltConnImage(L"TorxPlus")});
    return &info;
}

// Three spellings meet here: the template value is "SecurityTorxPlus", the label "Security Torx
// Plus", and the key and icon name say only SecurityTorx. Changing one does not change the others.
Zu::Info* infoBCSlotTypeSecurityTorx()
{
    static auto info =
        makeInfo({.key = L"infoBCSlotTypeSecurityTorx",
                  .name = {"BoltConnCmdSlotTypeSecurityTorx", "Security Torx Plus"},
                  .description = {"BoltConnCmdSlotTypeSecurityTorxToolTip",
                                  "Creates a Security Torx Plus style drive in the head of the fastener."},
                  .icon = Images::boltConnImage(L"SecurityTorx")});
    return &info;
}

// The user reads "Slot", while the template value and the icon are "Slotted".
Zu::Info* infoBCSlotTypeSlotted()
{
    static auto info = makeInfo({.key = L"infoBCSlotTypeSlotted",
                                 .name = {"BoltConnCmdSlotTypeSlotted", "Slot"},
                                 .description = {"BoltConnCmdSlotTypeSlottedToolTip",
                                                 "Creates a slot style drive in the head of the fastener."},
                                 .icon = Images::boltConnImage(L"Slotted")});
    return &info;
}

// An item of its own, not a pair of Slotted and Phillips: a template with "SlottedPhillips" is
// listed under this drive alone.
Zu::Info* infoBCSlotTypeSlottedPhillips()
{
    static auto info = makeInfo({.key = L"infoBCSlotTypeSlottedPhillips",
                                 .name = {"BoltConnCmdSlotTypeSlottedPhillips", "Slotted Phillips"},
                                 .description = {"BoltConnCmdSlotTypeSlottedPhillipsToolTip",
                                                 "Creates a slotted Phillips style drive in the head of the fastener."},
                                 .icon = Images::boltConnImage(L"SlottedPhillips")});
    return &info;
}

// Rank 6, directly after the slotted Phillips; plain drives of the same kinds come before the
// slotted ones.
Zu::Info* infoBCSlotTypeSlottedPozidriv()
{
    static auto info = makeInfo({.key = L"infoBCSlotTypeSlottedPozidriv",
                                 .name = {"BoltConnCmdSlotTypeSlottedPozidriv", "Slotted Pozidriv"},
                                 .description = {"BoltConnCmdSlotTypeSlottedPozidrivToolTip",
                                                 "Creates a slotted Pozidriv style drive in the head of the fastener."},
                                 .icon = Images::boltConnImage(L"SlottedPozidriv")});
    return &info;
}

// Rank 7, the last of the slotted drives.
Zu::Info* infoBCSlotTypeSlottedTorxPlus()
{
    static auto info =
        makeInfo({.key = L"infoBCSlotTypeSlottedTorxPlus",
                  .name = {"BoltConnCmdSlotTypeSlottedTorxPlus", "Slotted Torx Plus"},
                  .description = {"BoltConnCmdSlotTypeSlottedTorxPlusToolTip",
                                  "Creates a slotted Torx Plus style drive in the head of the fastener."},
                  .icon = Images::boltConnImage(L"SlottedTorxPlus")});
    return &info;
}

// The template value is just "Hex"; "InternalHex" appears in the key and the icon name, which
// keeps this icon apart from that of the hex head.
Zu::Info* infoBCSlotTypeInternalHex()
{
    static auto info = makeInfo({.key = L"infoBCSlotTypeInternalHex",
                                 .name = {"BoltConnCmdSlotTypeInternalHex", "Hex"},
                                 .description = {"BoltConnCmdSlotTypeInternalHexToolTip",
                                                 "Creates a hex style drive in the head of the fastener."},
                                 .icon = Images::boltConnImage(L"InternalHex")});
    return &info;
}

// A real item and not the lack of one: the value "NoSlot" leads here and is indexed, whereas an
// unknown value gives null and drops the template. With the last rank, 9, it is the index's first
// drive only for a head that has no other.
Zu::Info* infoBCSlotTypeNoSlot()
{
    static auto info =
        makeInfo({.key = L"infoBCSlotTypeNoSlot",
                  .name = {"BoltConnCmdSlotTypeNoSlot", "None"},
                  .description = {"BoltConnCmdSlotTypeNoSlotToolTip", "Creates no drive in the head of the fastener."},
                  .icon = Images::boltConnImage(L"NoSlot")});
    return &info;
}

// Only the input's heading is fixed. The forms themselves are made by threadTypeItem from each
// template's "threadSubType", so they have no functions here.
Zu::Info* infoBCThreadType()
{
    static auto info =
        makeInfo({.key = L"infoBCThreadType",
                  .name = {"BoltConnCmdThreadType", "Thread Form"},
                  .tooltip = {"BoltConnCmdThreadType", "Thread Form"},
                  .description = {"BoltConnCmdThreadTypeToolTip", "Select a thread form to apply to the fastener."}});
    return &info;
}

// The angle is no level of the family index, so choosing a head or drive neither enables nor
// disables angles.
Zu::Info* infoBCThreadVariant()
{
    static auto info = makeInfo(
        {.key = L"infoBCThreadVariant",
         .name = {"BoltConnCmdThreadVariant", "Thread Angle"},
         .tooltip = {"BoltConnCmdThreadVariant", "Thread Angle"},
         .description = {"BoltConnCmdThreadVariantToolTip", "Select a thread angle to apply to the fastener."}});
    return &info;
}

Zu::Info* infoBCThread30deg()
{
    // The degree sign is not ASCII, so this file must be saved in the encoding that the compiler
    // expects.
    static auto info = makeInfo({.key = L"infoBCThread30deg",
                                 .name = {"BoltConnCmdThread30deg", "30°"},
                                 .description = {"BoltConnCmdThread30degToolTip",
                                                 "Applies a 30-degree angle to the threads on the fastener."}});
    return &info;
}

Zu::Info* infoBCThread45deg()
{
    // The key spells the unit as "deg" and stays plain ASCII, whatever the label shows.
    static auto info = makeInfo({.key = L"infoBCThread45deg",
                                 .name = {"BoltConnCmdThread45deg", "45°"},
                                 .description = {"BoltConnCmdThread45degToolTip",
                                                 "Applies a 45-degree angle to the threads on the fastener."}});
    return &info;
}

// The angle is present only as text; code that needs the number has to recognise the item by its
// key or address.
Zu::Info* infoBCThread60deg()
{
    static auto info = makeInfo({.key = L"infoBCThread60deg",
                                 .name = {"BoltConnCmdThread60deg", "60°"},
                                 .description = {"BoltConnCmdThread60degToolTip",
                                                 "Applies a 60-degree angle to the threads on the fastener."}});
    return &info;
}

Zu::Info* infoBCDiameter()
{
    // The description's id and English text also stand in updateDiameterTooltip, which adds the
    // table's values below them. Change the wording in both places.
    static auto info =
        makeInfo({.key = L"infoBCDiameter",
                  .name = {"BoltConnCmdDiameter", "Thread Diameter"},
                  .tooltip = {"BoltConnCmdDiameter", "Thread Diameter"},
                  .description = {"BoltConnCmdDiameterToolTip", "Select a diameter to apply to the fastener."},
                  .toolClip = Images::toolClip(L"screw_diameter.png")});
    return &info;
}

// Has no tool clip, unlike the diameter.
Zu::Info* infoBCLength()
{
    static auto info =
        makeInfo({.key = L"infoBCLength",
                  .name = {"BoltConnCmdLength", "Length"},
                  .tooltip = {"BoltConnCmdLength", "Length"},
                  .description = {"BoltConnCmdLengthToolTip", "Select a length to apply to the fastener."}});
    return &info;
}

Zu::Info* infoBCMaterial()
{
    // The user is told that this is a text property only. Adjacent literals are joined as they
    // stand, so the space before the break is needed to keep the words apart.
    static auto info = makeInfo({.key = L"infoBCMaterial",
                                 .name = {"BoltConnCmdMaterial", "Fastener Material"},
                                 .tooltip = {"BoltConnCmdMaterial", "Fastener Material"},
                                 .description = {"BoltConnCmdMaterialToolTip",
                                                 "Specify a material to add as a text-only property to the "
                                                 "fastener.\n\nDoes not affect physical material or appearance."}});
    return &info;
}

Zu::Info* infoBCFinish()
{
    // Follows the material's pattern; the double line break sets the note about appearance off as
    // a paragraph of its own.
    static auto info = makeInfo(
        {.key = L"infoBCFinish",
         .name = {"BoltConnCmdFinish", "Surface Finish"},
         .tooltip = {"BoltConnCmdFinish", "Surface Finish"},
         .description = {"BoltConnCmdFinishToolTip", "Specify a surface finish to add as a text-only property to the "
                                                     "fastener.\n\nDoes not affect physical material or appearance."}});
    return &info;
}

} // namespace Za
