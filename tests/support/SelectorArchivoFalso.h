#pragma once

#include "ui/touch/SelectorArchivo.h"

#include <QStringList>

// Answers the file dialogs, to open and to save, with the path the test sets (empty: the user chose
// nothing) and keeps the titles and filters asked for; bound for as long as it lives.
class SelectorArchivoFalso : public SelectorArchivo
{
public:
    SelectorArchivoFalso() { SelectorArchivo::vincular(this); }
    ~SelectorArchivoFalso() override { SelectorArchivo::vincular(nullptr); }
    SelectorArchivoFalso(const SelectorArchivoFalso&) = delete;
    SelectorArchivoFalso& operator=(const SelectorArchivoFalso&) = delete;

    QString abrir(QWidget*, const QString& titulo, const QString& filtro) override
    {
        titulos << titulo;
        filtros << filtro;
        return respuesta;
    }
    QString guardar(QWidget* padre, const QString& titulo, const QString& filtro, const QString& nombre) override
    {
        nombres << nombre;
        return abrir(padre, titulo, filtro);
    }

    QString respuesta;
    QStringList titulos;
    QStringList filtros;
    QStringList nombres; // the file names proposed when saving
};
