#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

// What the server answers for one path.
struct Reply {
    QByteArray status = "200 OK";
    QList<QByteArray> headers;
    QByteArray body;
    // Announce the body's size with Content-Length.
    bool announceSize = true;
    // Send only this many body bytes, then wait for ReleaseHeld(); -1 sends all.
    qsizetype holdAfter = -1;
    // Read the request and never answer.
    bool silent = false;
    // Send the body alone, with no status line or headers.
    bool bare = false;

    static Reply Page(const QByteArray& body);
    // An information page with one META line for each tag and value.
    static Reply InfoPage(const QList<QPair<QByteArray, QByteArray>>& fields);
    static Reply Status(const QByteArray& status);
    static Reply Redirect(const QByteArray& location, const QByteArray& status = "302 Found");
    // Reads the request and never answers.
    static Reply Silent();
    // Answers with `bytes` as they are, which need not be HTTP at all.
    static Reply Bare(const QByteArray& bytes);
};

// A small HTTP server on 127.0.0.1 that answers from a table of paths (404 for
// any other path) and keeps every request exactly as it arrived.
class TestServer : public QObject {
    Q_OBJECT

public:
    TestServer();

    QString Url(const QString& path) const;
    quint16 Port() const { return server_.serverPort(); }
    void Serve(const QByteArray& path, const Reply& reply);
    const QList<QByteArray>& Requests() const { return requests_; }
    // Sends the rest of every answer that is being held.
    void ReleaseHeld();

private:
    void Accept();
    void Answer(QTcpSocket* socket);

    struct Held {
        QPointer<QTcpSocket> socket;
        QByteArray rest;
    };

    QTcpServer server_;
    QMap<QByteArray, Reply> replies_;
    QList<QByteArray> requests_;
    QList<Held> held_;
};
