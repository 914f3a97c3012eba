#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <csignal>
#include <string>

// A folder where writing fails as on a full disk, in one of two ways: a file
// size limit on this process (any user; writes past a few bytes fail with
// "File too large"), or, for root only, a small file system mounted for the
// test and filled ("No space left on device").
enum class DiskFull { SizeLimit, FullFileSystem };

inline std::string Name(DiskFull way) {
    return way == DiskFull::SizeLimit ? "SizeLimit" : "FullFileSystem";
}

inline const char* Reason(DiskFull way) {
    return way == DiskFull::SizeLimit ? "File too large" : "No space left on device";
}

class FullDisk {
public:
    // Makes `root`/work, on a file system of its own for FullFileSystem.
    FullDisk(DiskFull way, const QString& root) : way_(way), root_(root) {
        QDir().mkpath(root_);
        if (way_ == DiskFull::FullFileSystem)
            mounted_ = QProcess::execute(QStringLiteral("mount"),
                                         {"-t", "tmpfs", "-o", "size=64k", "tmpfs", root_}) == 0;
        QDir().mkpath(Folder());
    }
    ~FullDisk() {
        Empty();
        if (mounted_) QProcess::execute(QStringLiteral("umount"), {root_});
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Empty when the way can be used here, or why not.
    static QString Unavailable(DiskFull way) {
        if (way == DiskFull::FullFileSystem && geteuid() != 0)
            return QStringLiteral(
                "a full file system needs root to mount it; "
                "only the file size limit is tried");
        return {};
    }
    bool Ready() const { return way_ == DiskFull::SizeLimit || mounted_; }
    QString Folder() const { return root_ + QStringLiteral("/work"); }

    void Fill() {
        if (way_ == DiskFull::SizeLimit) {
            previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &previous_);
            rlimit small = previous_;
            small.rlim_cur = 16;
            limited_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
            return;
        }
        QFile filler(root_ + QStringLiteral("/filler"));
        filler.open(QIODevice::WriteOnly);
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }

    void Empty() {
        if (limited_) {
            setrlimit(RLIMIT_FSIZE, &previous_);
            std::signal(SIGXFSZ, previousHandler_);
            limited_ = false;
        }
        QFile::remove(root_ + QStringLiteral("/filler"));
    }

    // The files in the folder, hidden ones too.
    QStringList Files() const {
        return QDir(Folder()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

private:
    DiskFull way_;
    QString root_;
    bool mounted_ = false;
    bool limited_ = false;
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
};
