/*
 * Gives XDG_RUNTIME_DIR a per-user temporary folder when it is unset or empty, such as
 * /tmp/sonagrix-xdg-1000 for user id 1000; an existing value is kept.
 */
#include "app/environnement.h"

#include <QDir>
#include <QFile>
#include <unistd.h>

void PreparerRepertoireExecution() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        return;
    }
    const QString rep =
        QDir::tempPath() + QStringLiteral("/sonagrix-xdg-") + QString::number(getuid());
    QDir().mkpath(rep);
    QFile::setPermissions(rep,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", rep.toLocal8Bit());
}
