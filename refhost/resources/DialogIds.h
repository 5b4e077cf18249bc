// Template and control ids of the reference host's dialogs.
#pragma once

namespace refhost::ids {

// Templates.
inline constexpr int kColorPicker = 31001;
// Template ids start at 31001 and control ids at 1100, so the two ranges stay apart.
inline constexpr int kSymbolPicker = 31002;
inline constexpr int kFontPicker = 31003;
// The style dialogs take consecutive ids from 31010, after a gap that follows the pickers.
inline constexpr int kLineStyle = 31010;
inline constexpr int kAreaStyle = 31011;
inline constexpr int kPointStyle = 31012;
inline constexpr int kTextStyle = 31013;
inline constexpr int kDatabaseChooser = 31020;
inline constexpr int kNArrowStylePicker = 31021;

// Pickers: the grid of entries, the number of the chosen one, a line about it.
inline constexpr int kCellGrid = 1100;
// Control ids need to be unique within one dialog only, so several pickers can use the same ones.
inline constexpr int kNumber = 1101;
inline constexpr int kPickInfo = 1102;
inline constexpr int kNoColor = 1103;  // the colour picker's "no colour" button
inline constexpr int kFontList = 1110;
inline constexpr int kSample = 1111;

// Style dialogs: the preview, then the fields in record order.
inline constexpr int kPreview = 1200;

// The line ids follow the order of LineStyleFields, with the pick id placed after the style
// number. The group ends at 1223, which leaves 1224 to 1229 free before the area ids.
inline constexpr int kLineClass = 1210;
inline constexpr int kLineStyleNo = 1211;
inline constexpr int kLineStylePick = 1212;
inline constexpr int kLineCap = 1213;
inline constexpr int kLineWidth = 1214;
inline constexpr int kLineAuxWidth = 1215;
inline constexpr int kLineAuxColor = 1216;
inline constexpr int kLineColor = 1217;
inline constexpr int kLineAuxOffset = 1218;
inline constexpr int kLinePhase = 1219;
inline constexpr int kLineJoin = 1220;
inline constexpr int kLineTransparency = 1221;
inline constexpr int kLineXCoef = 1222;
inline constexpr int kLineYCoef = 1223;

// Same order as AreaStyleFields, which is not the order on screen: the area dialog lists its items
// by column, and that list sets the tab order.
inline constexpr int kAreaFillMode = 1230;
inline constexpr int kAreaPattern = 1231;
// The "..." button beside the pattern number; it has no record field of its own.
inline constexpr int kAreaPatternPick = 1232;
inline constexpr int kAreaFillColor = 1233;
inline constexpr int kAreaOverprint = 1234;
inline constexpr int kAreaGradient = 1235;
inline constexpr int kAreaTransparency = 1236;
inline constexpr int kAreaPatHeight = 1237;
inline constexpr int kAreaPatWidth = 1238;
inline constexpr int kAreaPatAngle = 1239;
inline constexpr int kAreaPatColor = 1240;
inline constexpr int kAreaPenWidth = 1241;
inline constexpr int kAreaOutline = 1242;

// One id for each of the 15 entries of PointStyleFields, in the same order, from 1250 to 1264.
inline constexpr int kPointClass = 1250;
inline constexpr int kPointSymbol = 1251;
inline constexpr int kPointHeight = 1252;
inline constexpr int kPointWidth = 1253;
inline constexpr int kPointAngle = 1254;
inline constexpr int kPointPenWidth = 1255;
inline constexpr int kPointFillColor = 1256;
inline constexpr int kPointAuxColor = 1257;
inline constexpr int kPointColor = 1258;
inline constexpr int kPointAuxWidth = 1259;
inline constexpr int kPointFilled = 1260;
inline constexpr int kPointAlign = 1261;
inline constexpr int kPointOffsetX = 1262;
inline constexpr int kPointOffsetY = 1263;
inline constexpr int kPointTransparency = 1264;

// Each of the two fonts takes three consecutive ids: number, pick and name.
inline constexpr int kTextFont = 1270;
inline constexpr int kTextFontPick = 1271;
inline constexpr int kTextFontName = 1272;
inline constexpr int kTextFont2 = 1273;
inline constexpr int kTextFont2Pick = 1274;
inline constexpr int kTextFont2Name = 1275;
// The text record has a single `style` field at this place in its order, where the ids have three.
inline constexpr int kTextBold = 1276;
inline constexpr int kTextItalic = 1277;
inline constexpr int kTextUnderline = 1278;
inline constexpr int kTextHeight = 1279;
inline constexpr int kTextWidth = 1280;
inline constexpr int kTextSpacing = 1281;
inline constexpr int kTextAngle = 1282;
inline constexpr int kTextColor = 1283;

inline constexpr int kDbFolder = 1290;  // the server: a folder of databases
// Both database ids belong to editable drop-downs, so the user can type a value that is not in the
// list.
inline constexpr int kDbName = 1291;

}  // namespace refhost::ids
