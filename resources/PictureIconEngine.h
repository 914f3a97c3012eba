#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QList>
#include <QString>

// An icon drawn from a set of pixel files of known sizes (see ReadPixels in Icons.h)
// that reads a file only when a pixmap of about its size is first asked for. QIcon's
// own engine decodes every file as it is added, which would put all sizes of every
// picture on start-up's bill, and its image reader scans the image-format plugins first.
class PictureIconEngine : public QIconEngine {
public:
    struct File {
        QString path;
        QSize size;
    };

    // The files in increasing size.
    explicit PictureIconEngine(QList<File> files);

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override;
    QString key() const override;
    QIconEngine* clone() const override;

private:
    // The smallest file at least as large as the size, else the largest.
    const File& BestFile(const QSize& size) const;
    // The decoded pictures, with Qt's handling of the disabled and selected looks.
    const QIcon& Decoded(const File& file);

    QList<File> FFiles;
    QList<QString> FDecodedPaths;
    QIcon FDecoded;
};
