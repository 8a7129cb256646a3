#pragma once

#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

// Whether another process finds the file locked by this one. An SQLite connection keeps a shared
// lock on its database file while it is open; the engine of another program closing the file last
// asks for the write lock this refuses before it deletes the log.
inline bool bloqueadoParaOtroProceso(const QString& archivo)
{
    const QByteArray ruta = QFile::encodeName(archivo);
    const pid_t hijo = fork();
    if (hijo == 0) {
        const int fd = ::open(ruta.constData(), O_RDONLY);
        struct flock candado = {};
        candado.l_type = F_WRLCK;
        candado.l_whence = SEEK_SET; // the whole file
        const bool bloqueado = fd >= 0 && fcntl(fd, F_GETLK, &candado) == 0 && candado.l_type != F_UNLCK;
        _exit(bloqueado ? 1 : 0);
    }
    int estado = 0;
    if (hijo < 0 || waitpid(hijo, &estado, 0) != hijo || !WIFEXITED(estado)) {
        ADD_FAILURE() << "the checking process did not run";
        return false;
    }
    return WEXITSTATUS(estado) == 1;
}
