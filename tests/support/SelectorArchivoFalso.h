#pragma once

#include "ui/touch/SelectorArchivo.h"

#include <QStringList>

// Answers every file question with the path the test gives, and keeps the filters asked with; bound
// for as long as it lives.
class SelectorArchivoFalso : public SelectorArchivo
{
public:
    SelectorArchivoFalso() { SelectorArchivo::vincular(this); }
    ~SelectorArchivoFalso() override { SelectorArchivo::vincular(nullptr); }
    SelectorArchivoFalso(const SelectorArchivoFalso&) = delete;
    SelectorArchivoFalso& operator=(const SelectorArchivoFalso&) = delete;

    QString abrir(QWidget*, const QString&, const QString& filtro) override
    {
        filtros << filtro;
        return respuesta;
    }

    QString respuesta;
    QStringList filtros;
};
