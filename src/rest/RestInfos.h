#pragma once

#include "Choices.h"

#include <Za/RestRequest.h>

/// The texts and images of the Rest dialog.
namespace Za {

Zu::Info* infoRestSketch();
Zu::Info* infoRestTargetBody();
Zu::Info* RestFlipDirectionInputInfo();
Zu::Info* infoRestOffset();
Zu::Info* infoRestThickness();
Zu::Info* infoRestDirectionVertical();

Zu::Info* RestSide1GroupInfo();
Zu::Info* infoRestDirectionSide1();
Zu::Info* infoRestExtentType();
Zu::Info* infoRestSide1ToObjectSelect();
Zu::Info* infoRestDraftAngle();

Zu::Info* RestSide2GroupInfo();
Zu::Info* infoRestDirectionSide2();
Zu::Info* infoRestExtentType2();
Zu::Info* infoRestSide2ToObjectSelect();
Zu::Info* infoRestDraftAngle2();

Zu::Info* RestAdvancedGroupInfo();
Zu::Info* infoRestLandingFaces();
Zu::Info* infoRestTrimPlatform();

extern const Choices<DesignCapture::RestDirection, 3> restDirections;
extern const Choices<DesignCapture::RestExtent, 2> restSide1Extents;
extern const Choices<DesignCapture::RestExtent, 2> restSide2Extents;

/// An unknown key counts as symmetric.
DesignCapture::RestDirection restDirectionCode(const std::wstring& itemKey);

/// The cursor prompts, looked up while the library loads.
namespace RestPrompts {

extern const std::wstring selectProfile;
extern const std::wstring selectBody;
extern const std::wstring adjustSettings;
extern const std::wstring selectLandingFaces;
extern const std::wstring holdCtrl;
extern const std::wstring selectObject;

} // namespace RestPrompts

} // namespace Za
