#pragma once

#include "foundation/base/Escritorio.h"

#include <QStringList>

// Keeps the documents the program hands to the desktop instead of opening or printing them; bound
// for as long as it lives.
class EscritorioFalso : public Escritorio
{
public:
    EscritorioFalso() { Escritorio::vincular(this); }
    ~EscritorioFalso() override { Escritorio::vincular(nullptr); }
    EscritorioFalso(const EscritorioFalso&) = delete;
    EscritorioFalso& operator=(const EscritorioFalso&) = delete;

    bool abrir(const QString& ruta) override
    {
        abiertos << ruta;
        return responde;
    }
    bool imprimir(const QString& ruta) override
    {
        impresos << ruta;
        return responde;
    }

    QStringList abiertos;
    QStringList impresos;
    bool responde = true;
};
