#pragma once
#pragma GCC visibility push(default)

/// The built-in cursors as ROW(name), in the order of their numbers. VYRDialog::VYRDlgCursor has the enumerator
/// Cursor<name> for each, for instance VYRDialog::CursorCross.
// clang-format off
#define VYR_DLG_CURSORS(ROW) \
    ROW(NorthWestArrow) \
    ROW(Cross) \
    ROW(NorthHand) \
    ROW(NorthWestHand) \
    ROW(FilterNorthWestHand) \
    ROW(NoArrow) \
    ROW(MoveArrow) \
    ROW(NorthSouthArrow) \
    ROW(Target) \
    ROW(Forward) \
    ROW(Backward) \
    ROW(OpenedHand) \
    ROW(Magnifier) \
    ROW(ClosedHand) \
    ROW(NoEntry) \
    ROW(MeasureItemSeek) \
    ROW(MeasureItemOnTarget) \
    ROW(MeasureItemOnTargetPlus) \
    ROW(MeasureItemOnTargetMinus) \
    ROW(MeasureBetweenOnFirstTarget) \
    ROW(MeasureBetweenOnSecondTarget) \
    ROW(MeasureThreePointsOnFirstPoint) \
    ROW(MeasureThreePointsOnSecondPoint) \
    ROW(MeasureThreePointsOnThirdPoint) \
    ROW(EastWestArrow) \
    ROW(EastArrow) \
    ROW(NorthWestSmallArrow) \
    ROW(NorthWestSmallArrowWithPoint) \
    ROW(NorthWestSmallArrowWithEdge) \
    ROW(NorthWestSmallArrowWithFace) \
    ROW(NorthWestContextualArrow) \
    ROW(CrossWhiteContour) \
    ROW(MeasureItemOnPlane) \
    ROW(MeasureItemOnCylinder) \
    ROW(MeasureItemOnCone) \
    ROW(MeasureItemOnSphere) \
    ROW(MeasureItemOnSurface) \
    ROW(MeasureItemOnLine) \
    ROW(MeasureItemOnCircle) \
    ROW(MeasureItemOnCurve) \
    ROW(MeasureItemOnPoint) \
    ROW(MeasureItemOnAxisSystem) \
    ROW(MeasureItemOnVolume) \
    ROW(MeasureBtwn1OnPlane) \
    ROW(MeasureBtwn1OnCylinder) \
    ROW(MeasureBtwn1OnCone) \
    ROW(MeasureBtwn1OnSphere) \
    ROW(MeasureBtwn1OnSurface) \
    ROW(MeasureBtwn1OnLine) \
    ROW(MeasureBtwn1OnCircle) \
    ROW(MeasureBtwn1OnCurve) \
    ROW(MeasureBtwn1OnPoint) \
    ROW(MeasureBtwn1OnAxisSystem) \
    ROW(MeasureBtwn1OnVolume) \
    ROW(MeasureBtwn2OnPlane) \
    ROW(MeasureBtwn2OnCylinder) \
    ROW(MeasureBtwn2OnCone) \
    ROW(MeasureBtwn2OnSphere) \
    ROW(MeasureBtwn2OnSurface) \
    ROW(MeasureBtwn2OnLine) \
    ROW(MeasureBtwn2OnCircle) \
    ROW(MeasureBtwn2OnCurve) \
    ROW(MeasureBtwn2OnPoint) \
    ROW(MeasureBtwn2OnAxisSystem) \
    ROW(MeasureBtwn2OnVolume)
// clang-format on

#pragma GCC visibility pop
