#pragma once

#include "inventory/RegistroInsumo.h"

#include <QDate>
#include <QList>
#include <QString>

class DAO_Inventar;
class DAO_MovInv;

// The manual stock movements of one item at a time: a package opened ("Abierto"), goods sent or
// received ("Enviado", "Recibido") and write-offs ("De Baja"), and the day's journal they go to.
// Widget-free: the screen hands it the kind, the chosen code and what was typed, and shows what it
// answers. Every posting is one transaction: all of its rows, or none.
class TrasladoInventario
{
public:
    static inline const QString kAbierto = QStringLiteral("Abierto");
    static inline const QString kEnviado = QStringLiteral("Enviado");
    static inline const QString kRecibido = QStringLiteral("Recibido");
    static inline const QString kDeBaja = QStringLiteral("De Baja");
    // Newest rows shown in the day's list.
    static constexpr int kFilasLista = 99;

    // What a posting says to the user; `reiniciar` when the entries are done with.
    struct Resultado {
        bool hecho = false;
        bool reiniciar = false;
        QString mensaje;
        QString titulo;
        bool error = false;
    };
    struct FilaDia {
        qlonglong id = 0;
        QString fecha;
        QString nombre;
        QString concepto;
        double cantidad = 0;
        QString usuario;
        bool delDia = false; // dated the business day (other rows are painted apart)
    };

    // The kind survives a reset: only another kind button changes it.
    void elegirTipo(const QString& tipo) { m_tipo = tipo; }
    const QString& tipo() const { return m_tipo; }

    // Reads the chosen item; answers the detail to propose ("Abierto para " and the content of an
    // opened package), empty when there is none.
    QString elegirInsumo(const QString& codigo);
    const RegistroInsumo& insumo() const { return m_insumo; }
    void limpiar();

    // A key typed into the quantity box keeps it a number ("0" + text + key).
    static bool teclaAceptada(const QString& texto, const QString& tecla);

    // Posts the movement of the chosen item: `nombreMostrado` is the name in the search box.
    Resultado registrar(const QString& textoCantidad, const QString& nombreMostrado, const QString& detalle);

    // The newest rows of the business day's journal.
    static QList<FilaDia> movimientosHoy(const QDate& fechaNegocio);

private:
    Resultado registrarTraslado(double q, const QString& nombreMostrado, const QString& detalle);
    Resultado registrarAbierto(double q, const QString& nombreMostrado, const QString& detalle);
    Resultado registrarBajaProducto(double q, const QString& nombreMostrado, const QString& detalle);

    QString m_tipo;
    QString m_codigo;
    RegistroInsumo m_insumo;
};
