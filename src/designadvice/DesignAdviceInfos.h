#pragma once

#include <Zu/Info.h>

/// What the Design Advice panel calls its inputs and items. Each getter is named after its key.
namespace Za {

// The setup rows and Analyze.
Zu::Info* infoManufactureMethodName();
Zu::Info* infoBodySelectionName();
Zu::Info* infoBodySelectionValue();
Zu::Info* infoPullDirectionName();
Zu::Info* infoPullDirectionValue();
Zu::Info* infoFlipPullDirectionName();
Zu::Info* infoFlipDirectionValue();
Zu::Info* infoCheckDesign();
Zu::Info* infoTable();
Zu::Info* infoMainTabBar();

// The tabs.
Zu::Info* infoSummaryTab();
Zu::Info* infoThicknessTab();
Zu::Info* infoUndercutTab();
Zu::Info* infoDraftTab();
Zu::Info* infoKnifeEdgesTab();

// The Summary tab's groups and their alerts.
Zu::Info* infoThicknessGroup();
Zu::Info* infoUndercutGroup();
Zu::Info* infoDraftGroup();
Zu::Info* infoKnifeEdgesGroup();
Zu::Info* infoThicknessAlertsWidget();
Zu::Info* infoUndercutsAlertsWidget();
Zu::Info* infoDraftAlertsWidget();
Zu::Info* infoKnifeEdgesAlertsWidget();

// The groups of the other tabs, the rule texts and the recommendations.
Zu::Info* infoRuleGroup();
Zu::Info* infoViewDetailsGroup();
Zu::Info* infoRecommendationsGroup();
Zu::Info* infoThicknessRange();
Zu::Info* infoThicknessVariation();
Zu::Info* infoMinimumDraft();
Zu::Info* infoThinSteelCondition();
Zu::Info* infoThicknessRecommendationWidget();
Zu::Info* infoUndercutsRecommendationWidget();
Zu::Info* infoDraftAngleRecommendationWidget();
Zu::Info* infoKnifeEdgesRecommendationWidget();

// The thickness display, and isolating.
Zu::Info* infoThicknessView();
Zu::Info* infoThicknessViewTransparent();
Zu::Info* infoThicknessViewGradient();
Zu::Info* infoThicknessIssueType();
Zu::Info* infoThicknessIssueTypeLargeVariation();
Zu::Info* infoThicknessIssueTypeTooThick();
Zu::Info* infoThicknessIssueTypeTooThin();
Zu::Info* infoIsolateSingleAlert();
Zu::Info* infoUnIsolateSingleAlert();

// The cells of an alert row.
Zu::Info* infoAlertStatusOptions();
Zu::Info* infoStatusError();
Zu::Info* infoStatusIgnore();
Zu::Info* infoAlertStatusErrorOption();
Zu::Info* infoAlertStatusIgnoreOption();
Zu::Info* infoRegionIcon();
Zu::Info* infoRegionNumberString();
Zu::Info* infoRegionValueString();

} // namespace Za
