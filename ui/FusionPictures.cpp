#include "ui/FusionPictures.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOption>
#include <array>
#include <functional>
#include <utility>

#include "resources/Icons.h"

namespace {

const QString kFolder = QStringLiteral(":/qt-project.org/styles/commonstyle/images/");
// Qt's picture's size, at which the build draws it (resources/CMakeLists.txt).
constexpr QSize kGroupBoxFrameSize(98, 38);

QImage ReadPng(const QString& fileName) {
    QImageReader reader(fileName, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// The lowest byte first, each byte's low digit first: how QPixmap::load writes the
// file's date, size and pixmap type into its cache key.
template <typename T>
QString KeyDigits(T value) {
    static constexpr char16_t kDigits[] = u"0123456789abcdef";
    QString digits;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (size_t i = 0; i < sizeof(T); ++i) {
        digits += QChar(kDigits[bytes[i] & 0xf]);
        digits += QChar(kDigits[bytes[i] >> 4]);
    }
    return digits;
}

// The key under which QPixmap(fileName) finds a file's pixmap in the cache; a
// different key only costs the plugin loading this saves.
QString PixmapCacheKey(const QString& fileName) {
    const QFileInfo info(fileName);
    constexpr uint kPixmapType = 0;
    return QStringLiteral("qt_pixmap") + info.absoluteFilePath() +
           KeyDigits<uint>(info.lastModified().toSecsSinceEpoch()) +
           KeyDigits<quint64>(info.size()) + KeyDigits(kPixmapType);
}

// An icon whose pictures are read when one is first asked for. The menu bar makes
// its overflow button, and so asks the style for the arrow, as it is made, though
// the button shows only when the menus do not fit.
class ReadOnFirstUse : public QIconEngine {
public:
    explicit ReadOnFirstUse(std::function<QIcon()> read) : FRead(std::move(read)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, 1.0, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("FusionPictures::ReadOnFirstUse"); }
    QIconEngine* clone() const override { return new ReadOnFirstUse(*this); }

private:
    const QIcon& Icon() {
        if (FIcon.isNull()) FIcon = FRead();
        return FIcon;
    }

    std::function<QIcon()> FRead;
    QIcon FIcon;
};

}  // namespace

namespace FusionPictures {

QIcon ExtensionIcon(QStyle::StandardPixmap which, const QStyleOption* option) {
    const bool rightToLeft =
        option != nullptr ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    const bool horizontal = which == QStyle::SP_ToolBarHorizontalExtensionButton;
    const QString stem = horizontal ? (rightToLeft ? QStringLiteral("toolbar-ext-h-rtl-")
                                                   : QStringLiteral("toolbar-ext-h-"))
                                    : QStringLiteral("toolbar-ext-v-");
    return QIcon(new ReadOnFirstUse([stem, horizontal] {
        static constexpr std::array kHorizontalSizes{8, 16, 32};
        static constexpr std::array kVerticalSizes{5, 10, 20};
        QIcon icon;
        for (const int size : horizontal ? kHorizontalSizes : kVerticalSizes)
            icon.addPixmap(QPixmap::fromImage(
                ReadPng(kFolder + stem + QString::number(size) + QStringLiteral(".png"))));
        return icon;
    }));
}

void CacheGroupBoxFrame() {
    const QString key = PixmapCacheKey(kFolder + QStringLiteral("fusion_groupbox.png"));
    QPixmap cached;
    if (!QPixmapCache::find(key, &cached))
        QPixmapCache::insert(key, QPixmap::fromImage(DrawnPicture(QStringLiteral("fusion-groupbox"),
                                                                  kGroupBoxFrameSize)));
}

}  // namespace FusionPictures
