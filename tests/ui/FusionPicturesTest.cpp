// The Fusion style's pictures as the application's style reads them: the same pixels
// as the style's own, without the image-format plugins.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QMenuBar>
#include <QPixmapCache>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QVBoxLayout>
#include <memory>

#include "ui/FusionPictures.h"
#include "ui/HintPauseStyle.h"

namespace {

// Linux lists the files mapped into the process here, so a loaded plugin shows up by its folder
// name. Where the list cannot be opened the answer is false.
bool ImagePluginsLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

std::unique_ptr<HintPauseStyle> OnFusion() {
    auto style = std::make_unique<HintPauseStyle>(500);
    // The proxy style takes ownership of the base style, so the caller has only the outer object
    // to keep.
    style->setBaseStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    return style;
}

// Images of different formats never compare equal, so both sides are brought to one format first.
QImage Pixels(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

void ExpectSameIcon(const QIcon& ours, const QIcon& fusions) {
    // A mismatch here ends only this helper; the calling test goes on with its next comparison.
    ASSERT_EQ(ours.availableSizes(), fusions.availableSizes());
    for (const QSize& size : fusions.availableSizes()) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        EXPECT_EQ(Pixels(ours.pixmap(size)), Pixels(fusions.pixmap(size)));
        // Asks for the same size at twice the pixel density, as on a high-resolution screen.
        EXPECT_EQ(Pixels(ours.pixmap(size, 2.0)), Pixels(fusions.pixmap(size, 2.0)));
        // Half the size also compares how each icon answers a request for less than it holds.
        EXPECT_EQ(ours.actualSize(size / 2), fusions.actualSize(size / 2));
    }
}

QImage DrawnGroup(QStyle* style) {
    QGroupBox group(QStringLiteral("Increments"));
    group.setStyle(style);
    auto* layout = new QVBoxLayout(&group);
    for (const char* label : {"Months", "Years"}) {
        auto* button = new QRadioButton(QLatin1String(label), &group);
        // A style set on a parent does not pass to its children, so each button needs it as well;
        // otherwise the buttons would be drawn in the application's style.
        button->setStyle(style);
        layout->addWidget(button);
    }
    group.resize(160, 90);
    // Renders the group without showing it, at a fixed size, so two results can be compared pixel
    // by pixel.
    return group.grab().toImage();
}

}  // namespace

TEST(FusionPictures, MenuBarAndGroupFrameLoadNoImagePlugin) {
    // A plugin loaded earlier stays mapped, so the check at the end would say nothing about the
    // drawing done here.
    if (ImagePluginsLoaded()) GTEST_SKIP() << "an earlier case in this process loaded them";
    // The menu bar takes its overflow arrow from the application's style when made.
    QApplication::setStyle(OnFusion().release());
    QMenuBar menuBar;
    menuBar.addMenu(QStringLiteral("&File"));
    menuBar.resize(40, 30);
    menuBar.grab();
    DrawnGroup(QApplication::style());
    EXPECT_FALSE(ImagePluginsLoaded());
}

// Drawn after ours, Fusion's group takes our picture from the cache too; this compares
// the picture itself with Qt's file.
TEST(FusionPictures, GroupFramePictureHasTheFilesPixels) {
    const QString file =
        QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
    // Emptied first, so the picture read next is the one CacheGroupBoxFrame puts there and not one
    // left by an earlier case.
    QPixmapCache::clear();
    FusionPictures::CacheGroupBoxFrame();
    const QPixmap cached(file);
    // QImageReader does not consult the pixmap cache, so this decodes the real file.
    QImageReader reader(file);
    const QImage decoded = reader.read();
    // Two null images would compare equal, so a file that could not be decoded must stop the test.
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(cached.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST(FusionPictures, GroupFrameLooksAsFusionDrawsIt) {
    const auto ours = OnFusion();
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    EXPECT_EQ(DrawnGroup(ours.get()), DrawnGroup(fusion.get()));
}

TEST(FusionPictures, OverflowArrowsAreFusionsOwnInEitherDirection) {
    const auto ours = OnFusion();
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyleOption rightToLeft;
    // Direction can come from the style option or, when none is passed, from the application; both
    // ways are compared.
    rightToLeft.direction = Qt::RightToLeft;
    for (const auto arrow :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        SCOPED_TRACE(arrow);
        ExpectSameIcon(ours->standardIcon(arrow), fusion->standardIcon(arrow));
        ExpectSameIcon(ours->standardIcon(arrow, &rightToLeft),
                       fusion->standardIcon(arrow, &rightToLeft));
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        ExpectSameIcon(ours->standardIcon(arrow), fusion->standardIcon(arrow));
        // The direction is global, so it is put back in each round and the next arrow starts from
        // left to right again.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
}
