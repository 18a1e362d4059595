// The pictures of the built-in cursors, put together from a few drawings.

#include "help/CursorSketch.h"

namespace {

using Art = CursorSketch::Art;

// clang-format off
constexpr std::string_view arrow[] = {
    "*          ",
    "**         ",
    "***        ",
    "****       ",
    "*****      ",
    "******     ",
    "*******    ",
    "********   ",
    "*********  ",
    "********** ",
    "***********",
    "*******    ",
    "*** ***    ",
    "**  ***    ",
    "*    ***   ",
    "     ***   ",
    "      ***  ",
    "      ***  ",
};
constexpr std::string_view smallArrow[] = {
    "*      ",
    "**     ",
    "***    ",
    "****   ",
    "*****  ",
    "****** ",
    "*******",
    "*****  ",
    "** **  ",
    "*  **  ",
    "    ** ",
    "    ** ",
};
constexpr std::string_view pointingHand[] = {
    "     **          ",
    "    *..*         ",
    "    *..*         ",
    "    *..*         ",
    "    *..*         ",
    "    *..***       ",
    "    *..*..***    ",
    "    *..*..*..**  ",
    "    *..*..*..*.* ",
    "*** *..*..*..*..*",
    "*..**........*..*",
    "*...*...........*",
    " *..*...........*",
    "  *.*...........*",
    "  *.............*",
    "   *............*",
    "   *...........* ",
    "    *..........* ",
    "    *..........* ",
    "     *........*  ",
    "     *........*  ",
    "     **********  ",
};
constexpr std::string_view slantedHand[] = {
    " ***                  ",
    "*...*    ** **        ",
    "*....*  *..*..***     ",
    " *....**...*...*.*    ",
    "  *....*....*.....*   ",
    "   *....*..........*  ",
    "    *..............*  ",
    "   **...............* ",
    "  *..*..............* ",
    "  *...*.............* ",
    "   *................* ",
    "    *..............***",
    "     **...........****",
    "       ***.......**** ",
    "          ****..****  ",
    "              *****   ",
    "               ***    ",
};
constexpr std::string_view openHand[] = {
    "       **       ",
    "   ** *..***    ",
    "  *..**..*..*   ",
    "  *..**..*..* * ",
    "   *..*..*..**.*",
    "   *..*..*..*..*",
    " ** *.......*..*",
    "*..**..........*",
    "*...*.........* ",
    " *............* ",
    "  *...........* ",
    "  *..........*  ",
    "   *.........*  ",
    "    *.......*   ",
    "     *......*   ",
    "     ********   ",
};
constexpr std::string_view fist[] = {
    "    ** ** **   ",
    "   *..*..*..** ",
    "   *........*.*",
    "    *.........*",
    "   **.........*",
    "  *...........*",
    "  *..........* ",
    "   *.........* ",
    "    *.......*  ",
    "     *......*  ",
    "     ********  ",
};
constexpr std::string_view funnel[] = {
    "***********",
    "*.........*",
    " *.......* ",
    "  *.....*  ",
    "   *...*   ",
    "    *.*    ",
    "    *.*    ",
    "    *.*    ",
    "    **     ",
};
constexpr std::string_view headUp[] = {
    "    *    ",
    "   ***   ",
    "  *****  ",
    " ******* ",
    "*********",
};
constexpr std::string_view headLeft[] = {
    "   *",
    "  **",
    " ***",
    "****",
    " ***",
    "  **",
    "   *",
};
constexpr std::string_view headRight[] = {
    "*    ",
    "**   ",
    "***  ",
    "**** ",
    "*****",
    "**** ",
    "***  ",
    "**   ",
    "*    ",
};
constexpr std::string_view bigHeadUp[] = {
    "       *       ",
    "      ***      ",
    "     *****     ",
    "    *******    ",
    "   *********   ",
    "  ***********  ",
    " ************* ",
    "***************",
};
constexpr std::string_view bigHeadDown[] = {
    "***************",
    " ************* ",
    "  ***********  ",
    "   *********   ",
    "    *******    ",
    "     *****     ",
    "      ***      ",
    "       *       ",
};
constexpr std::string_view menu[] = {
    "***********",
    "*.........*",
    "*.*******.*",
    "*.........*",
    "***********",
    "***********",
    "*.........*",
    "*.*******.*",
    "*.........*",
    "*.*******.*",
    "*.........*",
    "***********",
};
constexpr std::string_view ruler[] = {
    "*********************",
    "*.*.*.*.*.*.*.*.*.*.*",
    "*.....*.....*.....*.*",
    "*...................*",
    "*********************",
};
constexpr std::string_view gap[] = {
    "*               *",
    "*  *         *  *",
    "* **         ** *",
    "*****************",
    "* **         ** *",
    "*  *         *  *",
    "*               *",
};
constexpr std::string_view threePoints[] = {
    "       ***       ",
    "      *****      ",
    "    ** *** **    ",
    "   *         *   ",
    "  *           *  ",
    "***           ***",
    "***           ***",
    "***           ***",
};
constexpr std::string_view one[] = {
    "  **  ",
    " ***  ",
    "****  ",
    "  **  ",
    "  **  ",
    "  **  ",
    "  **  ",
    "******",
};
constexpr std::string_view two[] = {
    " **** ",
    "**  **",
    "    **",
    "   ** ",
    "  **  ",
    " **   ",
    "**    ",
    "******",
};
constexpr std::string_view three[] = {
    " **** ",
    "**  **",
    "    **",
    "  *** ",
    "    **",
    "    **",
    "**  **",
    " **** ",
};
constexpr std::string_view plus[] = {
    "*********",
    "*.......*",
    "*...*...*",
    "*...*...*",
    "*.*****.*",
    "*...*...*",
    "*...*...*",
    "*.......*",
    "*********",
};
constexpr std::string_view minus[] = {
    "*********",
    "*.......*",
    "*.......*",
    "*.......*",
    "*.*****.*",
    "*.......*",
    "*.......*",
    "*.......*",
    "*********",
};
constexpr std::string_view shortcut[] = {
    "*********",
    "*.......*",
    "*..****.*",
    "*...***.*",
    "*..****.*",
    "*.**..*.*",
    "*.*.....*",
    "*.......*",
    "*********",
};
constexpr std::string_view sheet[] = {
    "*********   ",
    "*.......**  ",
    "*.......*.* ",
    "*.*****.****",
    "*..........*",
    "*.********.*",
    "*..........*",
    "*.********.*",
    "*..........*",
    "*.********.*",
    "*..........*",
    "************",
};
constexpr std::string_view plane[] = {
    "               ",
    "               ",
    "               ",
    "     **********",
    "    *........* ",
    "    *........* ",
    "   *........*  ",
    "   *........*  ",
    "  *........*   ",
    "  *........*   ",
    " *........*    ",
    " **********    ",
};
constexpr std::string_view cylinder[] = {
    "    *******   ",
    "  **.......** ",
    " *...........*",
    " ***.......***",
    " *..*******..*",
    " *...........*",
    " *...........*",
    " *...........*",
    " *...........*",
    " *...........*",
    " *...........*",
    " *...........*",
    "  **.......** ",
    "    *******   ",
};
constexpr std::string_view cone[] = {
    "       *      ",
    "      *.*     ",
    "      *.*     ",
    "     *...*    ",
    "     *...*    ",
    "    *.....*   ",
    "    *.....*   ",
    "   *.......*  ",
    "   *.......*  ",
    "  *.........* ",
    "  *.*.*.*.*.* ",
    " **.........**",
    " *...........*",
    "  **.......** ",
    "    *******   ",
};
constexpr std::string_view sphere[] = {
    "     *****     ",
    "   **.....**   ",
    "  *.........*  ",
    " *..**.......* ",
    " *..*........* ",
    "*.............*",
    "*.............*",
    "**...........**",
    "*.**.......**.*",
    "*...*******...*",
    " *...........* ",
    " *...........* ",
    "  *.........*  ",
    "   **.....**   ",
    "     *****     ",
};
constexpr std::string_view surface[] = {
    "               ",
    "    ****       ",
    "   *....**    *",
    "   *......*****",
    "  *...........*",
    "  *..........* ",
    "  *..........* ",
    " *...........* ",
    " *..........*  ",
    " *****......*  ",
    " *    **....*  ",
    "        ****   ",
};
constexpr std::string_view line[] = {
    "            ***",
    "            ***",
    "           ****",
    "          **   ",
    "         **    ",
    "        **     ",
    "       **      ",
    "      **       ",
    "     **        ",
    "    **         ",
    "   **          ",
    "****           ",
    "***            ",
    "***            ",
};
constexpr std::string_view circle[] = {
    "     *****     ",
    "   *********   ",
    "  ***     ***  ",
    " **         ** ",
    " **         ** ",
    "**           **",
    "**     *     **",
    "**    ***    **",
    "**     *     **",
    "**           **",
    " **         ** ",
    " **         ** ",
    "  ***     ***  ",
    "   *********   ",
    "     *****     ",
};
constexpr std::string_view curve[] = {
    "               ",
    "               ",
    "   ***         ",
    "  *****       *",
    " **   **     **",
    " **   **     **",
    "**     **    **",
    "**     **   ** ",
    "**     **   ** ",
    "*       ** **  ",
    "        *****  ",
    "         ***   ",
};
constexpr std::string_view point[] = {
    "            ",
    "            ",
    "            ",
    "   **     **",
    "   ***   ***",
    "    *** *** ",
    "     *****  ",
    "      ***   ",
    "     *****  ",
    "    *** *** ",
    "   ***   ***",
    "   **     **",
};
constexpr std::string_view axisSystem[] = {
    "     *         ",
    "    ***        ",
    "   *****       ",
    "     *         ",
    "     *         ",
    "     *         ",
    "     *         ",
    "     *      *  ",
    "     *      ** ",
    "     **********",
    "    *       ** ",
    "*  *        *  ",
    "***            ",
    "***            ",
    "****           ",
};
constexpr std::string_view volume[] = {
    "    **********",
    "   *........**",
    "  *........*.*",
    " *........*..*",
    "**********...*",
    "*........*...*",
    "*........*...*",
    "*........*...*",
    "*........*...*",
    "*........*...*",
    "*........*..* ",
    "*........*.*  ",
    "*........**   ",
    "**********    ",
};
// clang-format on

constexpr CursorSketch blank;
constexpr CursorSketch pointer = blank.art(0, 0, arrow);
constexpr CursorSketch smallPointer = blank.art(0, 0, smallArrow);
constexpr CursorSketch eastWest = blank.art(1, 6, headLeft).bar(4, 9, 6, 1).mirroredAtColumn(9);

/// Measuring one item: a pointer under a ruler.
constexpr CursorSketch measuring = blank.art(0, 5, arrow).art(5, 0, ruler);
/// Measuring from one item to another.
constexpr CursorSketch measuringGap = pointer.art(14, 1, gap);

constexpr CursorDefinition fromCorner(const CursorSketch& sketch)
{
    return sketch.outlined().withHotSpot(0, 0);
}

constexpr CursorDefinition underRuler(const CursorSketch& sketch)
{
    return sketch.outlined().withHotSpot(0, 5);
}

/// Adds a target with a radius of six.
constexpr CursorSketch aiming(const CursorSketch& sketch, int x, int y)
{
    return sketch.ring(x, y, 6, 1, CursorSketch::white).ring(x, y, 3, 1).bar(x, y, 1, 1);
}

constexpr CursorDefinition onItem(Art shape)
{
    return underRuler(measuring.art(15, 14, shape));
}

constexpr CursorDefinition betweenItems(Art number, Art shape)
{
    return fromCorner(measuringGap.art(6, 22, number).art(15, 15, shape));
}

constexpr CursorDefinition betweenTargets(Art number)
{
    return fromCorner(aiming(measuringGap.art(6, 22, number), 22, 22));
}

constexpr CursorDefinition onOneOfThreePoints(Art number)
{
    return fromCorner(pointer.art(14, 3, threePoints).art(19, 15, number));
}

} // namespace

constexpr CursorDefinition NorthWestArrow = fromCorner(pointer);
constexpr CursorDefinition NorthWestContextualArrow = fromCorner(pointer.art(14, 12, menu));
constexpr CursorDefinition NorthWestSmallArrow = fromCorner(smallPointer);
constexpr CursorDefinition NorthWestSmallArrowWithPoint = fromCorner(smallPointer.art(8, 7, point));
constexpr CursorDefinition NorthWestSmallArrowWithEdge = fromCorner(smallPointer.art(8, 7, line));
constexpr CursorDefinition NorthWestSmallArrowWithFace = fromCorner(smallPointer.art(8, 7, plane));

constexpr CursorDefinition NorthHand = blank.art(0, 0, pointingHand).withHotSpot(5, 0);
constexpr CursorDefinition NorthWestHand = blank.art(0, 2, slantedHand).withHotSpot(1, 3);
constexpr CursorDefinition FilterNorthWestHand = blank.art(0, 8, slantedHand).art(19, 1, funnel).withHotSpot(1, 9);
constexpr CursorDefinition OpenedHand = blank.art(0, 0, openHand).withHotSpot(7, 0);
constexpr CursorDefinition ClosedHand = blank.art(0, 3, fist).withHotSpot(7, 7);

constexpr CursorDefinition MoveArrow = eastWest.mirroredAtDiagonal().outlined().withHotSpot(9, 9);
constexpr CursorDefinition EastWestArrow = eastWest.outlined().withHotSpot(9, 9);
constexpr CursorDefinition EastArrow = blank.bar(1, 8, 12, 3).art(13, 5, headRight).outlined().withHotSpot(9, 9);
constexpr CursorDefinition NorthSouthArrow =
    blank.art(11, 6, headUp).bar(14, 11, 3, 6).mirroredAtRow(16).outlined().withHotSpot(15, 16);
constexpr CursorDefinition Forward = blank.art(7, 7, bigHeadUp).bar(12, 15, 5, 10).outlined().withHotSpot(14, 7);
constexpr CursorDefinition Backward = blank.art(7, 17, bigHeadDown).bar(12, 7, 5, 10).outlined().withHotSpot(14, 24);
constexpr CursorDefinition NoArrow =
    blank.art(12, 8, headUp).bar(15, 13, 3, 11).ring(16, 16, 12, 2).slash(8, 8, 17).outlined().withHotSpot(16, 8);

constexpr CursorDefinition Cross = blank.bar(4, 15, 23, 1).mirroredAtDiagonal().withHotSpot(15, 15);
constexpr CursorDefinition CrossWhiteContour = blank.bar(5, 15, 23, 1).bar(16, 4, 1, 23).outlined().withHotSpot(16, 15);
constexpr CursorDefinition Target = blank.ring(7, 7, 5, 1)
                                        .bar(0, 7, 5, 1)
                                        .mirroredAtColumn(7)
                                        .mirroredAtDiagonal()
                                        .bar(7, 7, 1, 1)
                                        .outlined()
                                        .withHotSpot(7, 7);
constexpr CursorDefinition Magnifier = blank.ring(7, 7, 6, 1).slash(12, 12, 8).outlined().withHotSpot(7, 7);
constexpr CursorDefinition NoEntry =
    blank.ring(7, 7, 7, 2, CursorSketch::white).slash(3, 3, 9).outlined().withHotSpot(7, 7);

constexpr CursorDefinition MeasureItemSeek = underRuler(measuring.ring(20, 17, 5, 1).slash(24, 21, 6));
constexpr CursorDefinition MeasureItemOnTarget = underRuler(aiming(measuring, 20, 15));
constexpr CursorDefinition MeasureItemOnTargetPlus = underRuler(aiming(measuring, 20, 15).art(22, 22, plus));
constexpr CursorDefinition MeasureItemOnTargetMinus = underRuler(aiming(measuring, 20, 15).art(22, 22, minus));
constexpr CursorDefinition MeasureBetweenOnFirstTarget = betweenTargets(one);
constexpr CursorDefinition MeasureBetweenOnSecondTarget = betweenTargets(two);
constexpr CursorDefinition MeasureThreePointsOnFirstPoint = onOneOfThreePoints(one);
constexpr CursorDefinition MeasureThreePointsOnSecondPoint = onOneOfThreePoints(two);
constexpr CursorDefinition MeasureThreePointsOnThirdPoint = onOneOfThreePoints(three);

#define VYR_DLG_MEASURE_CURSORS(Shape, drawing)                                                                        \
    constexpr CursorDefinition MeasureItemOn##Shape = onItem(drawing);                                                 \
    constexpr CursorDefinition MeasureBtwn1On##Shape = betweenItems(one, drawing);                                     \
    constexpr CursorDefinition MeasureBtwn2On##Shape = betweenItems(two, drawing)

VYR_DLG_MEASURE_CURSORS(Plane, plane);
VYR_DLG_MEASURE_CURSORS(Cylinder, cylinder);
VYR_DLG_MEASURE_CURSORS(Cone, cone);
VYR_DLG_MEASURE_CURSORS(Sphere, sphere);
VYR_DLG_MEASURE_CURSORS(Surface, surface);
VYR_DLG_MEASURE_CURSORS(Line, line);
VYR_DLG_MEASURE_CURSORS(Circle, circle);
VYR_DLG_MEASURE_CURSORS(Curve, curve);
VYR_DLG_MEASURE_CURSORS(Point, point);
VYR_DLG_MEASURE_CURSORS(AxisSystem, axisSystem);
VYR_DLG_MEASURE_CURSORS(Volume, volume);

constexpr CursorDefinition DragNoneCursor = blank.ring(15, 15, 10, 3).slash(9, 9, 13).outlined().withHotSpot(15, 15);
constexpr CursorDefinition DragMoveCursor = fromCorner(pointer.art(12, 14, sheet));
constexpr CursorDefinition DragCopyCursor = fromCorner(pointer.art(12, 14, sheet).art(21, 22, plus));
constexpr CursorDefinition DragLinkCursor = fromCorner(pointer.art(12, 14, sheet).art(21, 22, shortcut));
