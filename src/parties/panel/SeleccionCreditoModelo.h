#pragma once

#include "parties/DAO_Terceros.h"
#include "parties/DatosTercero.h"

#include <QDate>
#include <QString>

// The rules of "Selección Doctor o Entidad": the supplier-flagged party a sale is charged to, chosen
// in a search, and the results the opener reads after the dialog has closed. Nothing is written.
class SeleccionCreditoModelo
{
public:
    struct Cajas {
        QString documento;
        QString nombre;
        QString telefono;
        QString direccion;
    };

    // No party chosen and no name, as every opening starts.
    void reiniciar();
    // Takes the party of a chosen search row. True, with its boxes, when the party has a name; the
    // document box shows the document and name followed by two blanks.
    bool elegir(int idTercero, bool porDocumento, Cajas* cajas);
    // "Aceptar": the name box as typed, the payment date in its shown form and the payment medium.
    void aceptar(const QString& nombre, const QDate& fecha, const QString& medio);
    // "Cancelar" and the close box: no party.
    void cancelar() { idTercero = 0; }

    // The shown form of a payment date.
    static QString textoFecha(const QDate& fecha);

    // Results, readable after the dialog has closed.
    int idTercero = 0;
    QString NombreCliente;
    QString fechaPago;
    QString especie;
    DatosTercero tercero;

private:
    DAO_Terceros m_dao;
};
