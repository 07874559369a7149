/*
 * Declares one accessor per item; repeated calls return the same pointer, which callers may
 * compare but do not own.
 */
#pragma once

#include <Zu/Info.h>

/// The texts and images of the Fastener group.
namespace Za {

Zu::Info* infoBCBoltGroup();
Zu::Info* infoBCBoltCreate();
Zu::Info* infoBCHeadType();
// The functions for single heads are rows of headTypes, whose order, not the one here, sets the
// rank.
Zu::Info* infoBCHeadTypeFlat();
Zu::Info* infoBCHeadTypePan();
Zu::Info* infoBCHeadTypeRoundWasher();
Zu::Info* infoBCHeadTypeRound();
Zu::Info* infoBCHeadTypeOval();
Zu::Info* infoBCHeadTypeHex();
Zu::Info* infoBCHeadTypeHexWasher();
Zu::Info* infoBCSlotType();
// Likewise the rows of driveTypes.
Zu::Info* infoBCSlotTypePhillips();
Zu::Info* infoBCSlotTypePozidriv();
Zu::Info* infoBCSlotTypeTorxPlus();
Zu::Info* infoBCSlotTypeSecurityTorx();
Zu::Info* infoBCSlotTypeSlotted();
Zu::Info* infoBCSlotTypeSlottedPhillips();
Zu::Info* infoBCSlotTypeSlottedPozidriv();
Zu::Info* infoBCSlotTypeSlottedTorxPlus();
Zu::Info* infoBCSlotTypeInternalHex();
Zu::Info* infoBCSlotTypeNoSlot();
Zu::Info* infoBCThreadType();
Zu::Info* infoBCThreadVariant();
// Angles have no table and no rank.
Zu::Info* infoBCThread30deg();
Zu::Info* infoBCThread45deg();
Zu::Info* infoBCThread60deg();
Zu::Info* infoBCDiameter();
Zu::Info* infoBCLength();
Zu::Info* infoBCMaterial();
Zu::Info* infoBCFinish();

} // namespace Za
