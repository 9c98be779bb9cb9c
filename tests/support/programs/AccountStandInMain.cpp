// The account stand-in as a program of its own, for trying the account windows by hand:
//   velmora-account-standin [--port N] [--code CODE] [--account PHONE:PASSWORD]... [--tls-cert F --tls-key F]
// Then set account/server in services.conf to the address it prints.
#include "support/AccountStandIn.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace {

QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A stand-in account server on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port to listen on (0: any)."),
                                  QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption code(QStringLiteral("code"), QStringLiteral("The SMS code every request gets."),
                                  QStringLiteral("CODE"));
    const QCommandLineOption account(QStringLiteral("account"), QStringLiteral("An account to start with."),
                                     QStringLiteral("PHONE:PASSWORD"));
    const QCommandLineOption certificate(
        QStringLiteral("tls-cert"), QStringLiteral("PEM certificate for HTTPS."), QStringLiteral("FILE"));
    const QCommandLineOption key(QStringLiteral("tls-key"), QStringLiteral("PEM private key for HTTPS."),
                                 QStringLiteral("FILE"));
    parser.addOptions({port, code, account, certificate, key});
    parser.process(application);

    velmora::test::AccountStandIn standIn;
    standIn.setVerbose(true);
    if (parser.isSet(code)) {
        standIn.setSmsCode(parser.value(code));
    }
    for (const QString &entry : parser.values(account)) {
        standIn.addAccount(entry.section(QLatin1Char(':'), 0, 0), entry.section(QLatin1Char(':'), 1));
    }
    const auto portNumber = quint16(parser.value(port).toUInt());
    bool listening = false;
    if (parser.isSet(certificate)) {
        const QList<QSslCertificate> chain = QSslCertificate::fromData(readAll(parser.value(certificate)));
        const QSslKey privateKey(readAll(parser.value(key)), QSsl::Rsa);
        listening = !chain.isEmpty() && !privateKey.isNull() &&
                    standIn.listenTls(chain.first(), privateKey, portNumber);
    } else {
        listening = standIn.listen(portNumber);
    }
    if (!listening) {
        std::fprintf(stderr, "could not listen\n");
        return 1;
    }
    std::printf("account stand-in on %s (SMS code %s)\n", qPrintable(standIn.address()),
                qPrintable(standIn.smsCode()));
    std::fflush(stdout);
    return QCoreApplication::exec();
}
