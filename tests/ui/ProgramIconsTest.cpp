// The program's pictures: drawn at the sizes the windows show them, decoded on demand.

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "resources/Icons.h"

namespace {

// A name ProgramIcon() knows and the size in points, before the screen's pixel ratio is applied.
struct ShownPicture {
    const char* name;
    QSize size;
};

// A pixmap can have the right size and still be fully transparent, so the size checks need this
// one beside them. One opaque pixel is enough.
bool HasOpaquePixels(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255) return true;
    return false;
}

// Each picture at a size a window shows it at, and at twice that for a screen with two
// device pixels to a point: the file drawn for that size, never a scaled one.
TEST(ProgramIcons, EveryPictureComesAtItsShownSizesAndTwiceThem) {
    const ShownPicture shown[] = {
        {"print", {20, 20}},        {"printer-setup", {20, 20}},
        {"disclaimer", {20, 20}},   {"update", {20, 20}},
        {"help", {20, 20}},         {"exit", {20, 20}},
        {"close", {16, 16}},        {"zoom-in", {16, 16}},
        {"zoom-out", {16, 16}},     {"zoom-100", {16, 16}},
        {"preview-next", {16, 16}}, {"preview-prev", {16, 16}},
        {"update-check", {16, 16}}, {"update-retrieve", {16, 16}},
        {"tarnquist", {32, 32}},    {"about", {144, 155}},
        {"wizard", {144, 155}},
    };
    for (const auto& [name, size] : shown) {
        SCOPED_TRACE(name);
        const QIcon icon = ProgramIcon(QLatin1String(name));
        ASSERT_FALSE(icon.isNull());
        // QIcon answers with a smaller size when it has nothing as large as asked, so equality
        // shows that the size can be served.
        EXPECT_EQ(icon.actualSize(size), size);
        for (const qreal ratio : {1.0, 2.0}) {
            const QPixmap pixmap = icon.pixmap(size, ratio);
            // The size counts device pixels: 20 x 20 at ratio 2 must come as 40 x 40, marked with
            // ratio 2 so that it is still drawn 20 points wide.
            EXPECT_EQ(pixmap.size(), size * ratio);
            EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
            EXPECT_TRUE(HasOpaquePixels(pixmap.toImage()));
        }
    }
}

TEST(ProgramIcons, WindowIconOffersTheSizesWindowManagersAskFor) {
    const QList<QSize> sizes = ProgramIcon(QStringLiteral("tarnquist")).availableSizes();
    for (const int side : {16, 22, 24, 32, 48, 64, 128})
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
}

TEST(ProgramIcons, SmallerSizeIsScaledDownFromTheNextLargerFile) {
    const QIcon icon = ProgramIcon(QStringLiteral("print"));
    EXPECT_EQ(icon.pixmap(QSize(18, 18), 1.0).size(), QSize(18, 18));
    // QIcon scales down but not up, so a request for 100 x 100 gives the largest size there is, 48
    // x 48.
    EXPECT_EQ(icon.pixmap(QSize(100, 100), 1.0).size(), QSize(48, 48));
}

TEST(ProgramIcons, DisabledLookDiffersFromTheNormalOne) {
    const QIcon icon = ProgramIcon(QStringLiteral("print"));
    const QImage normal = icon.pixmap(QSize(20, 20), 1.0).toImage();
    const QImage disabled = icon.pixmap(QSize(20, 20), 1.0, QIcon::Disabled).toImage();
    EXPECT_EQ(disabled.size(), normal.size());
    // Images of different formats compare unequal whatever they show, so both are brought to one
    // format and just the pixels can make the difference.
    EXPECT_NE(disabled.convertToFormat(normal.format()), normal);
}

TEST(ProgramIcons, UnknownPictureIsNull) {
    // An unknown name gives a null icon and no placeholder, which is what lets the isNull() check
    // above catch a misspelled name.
    EXPECT_TRUE(ProgramIcon(QStringLiteral("no-such-picture")).isNull());
}

}  // namespace
