/*
 * Gives the code that builds the dialog access to the descriptions of its inputs. Each function
 * returns a pointer to one shared object that lives on after the call and is not the caller's to
 * delete.
 */
#pragma once

#include <Zu/Info.h>

/// The names, tooltips and images of the Lip dialog's inputs.
namespace Za {

Zu::Info* infoTabBar();
Zu::Info* infoFeatureTab();
Zu::Info* infoAdvancedTab();

Zu::Info* LipPreviewOptionsInfo();
Zu::Info* LipPreviewOptionsTransparentSide1Info();
Zu::Info* LipPreviewOptionsTransparentSide2Info();
Zu::Info* LipTypeOptionInfo();
Zu::Info* infoLipPath();
Zu::Info* infoLipTangentChain();
Zu::Info* infoLipFlipSides();
Zu::Info* LipGuideTypeInfo();
Zu::Info* infoLipPullDirection();
Zu::Info* infoLipGuide();
Zu::Info* infoLipExtent1();
Zu::Info* infoLipExtent2();
Zu::Info* LipPartialResultOptionInfo();

Zu::Info* infoLipAdvancedTable();
Zu::Info* infoLipAdvancedImage();
// Dimensions follow in the order of their letters, A to E, then α1 and α2; the groove shoulder
// among them has none.
Zu::Info* infoLipHeight();
Zu::Info* infoLipWidth();
Zu::Info* infoLipShoulderWidth();
Zu::Info* LipGrooveShoulderInfo();
Zu::Info* infoLipRevealWidth();
Zu::Info* infoLipClearance();
Zu::Info* infoLipInsideAngle();
Zu::Info* infoLipOutsideAngle();

} // namespace Za
