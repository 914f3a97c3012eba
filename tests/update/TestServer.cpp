/*
 * Answers HTTP requests on a free local port from a table of replies. Accept hooks up each
 * connection; Answer collects the request, looks up its path, sends the reply and closes. With
 * holdAfter set, the rest of the body waits in held_ until ReleaseHeld sends it. The server has no
 * thread of its own, so the test must run events for anything to be answered.
 */
#include "TestServer.h"

#include <QHostAddress>

Reply Reply::Page(const QByteArray& body) {
    Reply reply;
    reply.body = body;
    return reply;
}

Reply Reply::InfoPage(const QList<QPair<QByteArray, QByteArray>>& fields) {
    QByteArray body = "<html><head><title>Tarnquist</title>\r\n";
    for (const auto& [tag, value] : fields) {
        body += "<META HTTP-EQUIV=\"" + tag + "\" CONTENT=\"" + value + "\">\r\n";
    }
    return Page(body + "</head><body>Tarnquist</body></html>\r\n");
}

Reply Reply::Status(const QByteArray& status) {
    Reply reply;
    reply.status = status;
    reply.body = "<html><body>" + status + "</body></html>";
    return reply;
}

Reply Reply::Silent() {
    Reply reply;
    reply.silent = true;
    return reply;
}

Reply Reply::Bare(const QByteArray& bytes) {
    Reply reply = Page(bytes);
    reply.bare = true;
    return reply;
}

Reply Reply::Redirect(const QByteArray& location, const QByteArray& status) {
    Reply reply;
    reply.status = status;
    reply.headers = {"Location: " + location};
    return reply;
}

TestServer::TestServer() {
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, &TestServer::Accept);
}

QString TestServer::Url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
}

void TestServer::Serve(const QByteArray& path, const Reply& reply) {
    replies_[path] = reply;
}

void TestServer::ReleaseHeld() {
    // Taking the list out first leaves held_ empty, so no rest is sent twice. The QPointer is null
    // once its socket was deleted, as after the client has gone away.
    for (const Held& held : std::exchange(held_, {})) {
        if (!held.socket) continue;
        held.socket->write(held.rest);
        held.socket->disconnectFromHost();
    }
}

void TestServer::Accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Answer(socket); });
    }
}

void TestServer::Answer(QTcpSocket* socket) {
    // A request can arrive in pieces; they are gathered in a property of the socket until the
    // blank line that ends the headers.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n")) return;
    requests_.append(request);

    // "GET /x?a=1 HTTP/1.0" gives "/x?a=1", so the query is part of the table's key.
    const QByteArray path = request.split(' ').value(1);
    const Reply reply = replies_.value(path, Reply::Status("404 Not Found"));
    if (reply.silent) return;

    QByteArray head;
    if (!reply.bare) {
        head = "HTTP/1.0 " + reply.status + "\r\n";
        for (const QByteArray& header : reply.headers) head += header + "\r\n";
        if (reply.announceSize)
            head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
        head += "\r\n";
    }

    if (reply.holdAfter >= 0) {
        socket->write(head + reply.body.left(reply.holdAfter));
        held_.append({socket, reply.body.mid(reply.holdAfter)});
        return;
    }
    socket->write(head + reply.body);
    // Closes once the pending bytes are written, which is what marks the end of a body sent
    // without Content-Length.
    socket->disconnectFromHost();
}
