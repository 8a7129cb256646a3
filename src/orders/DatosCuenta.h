#pragma once

#include "parties/DatosTercero.h"

#include <QList>
#include <QString>

// One order line of an account, or one row of a line or summary query; each query fills only the
// fields it names.
struct LineaComanda {
    int idComanda = 0;
    QString Mesa;
    QString NombreProducto;
    qint64 CodigoAB = 0;
    double Cantidad = 0.0;
    double Valor = 0.0;
    QString Hora;
    QString Mesero;
    QString Especie;
    QString Detalle;
    QString Descuento;
    int MinutoPedido = 0;
    int MinutosDespacho = 0;
    QString Grupo;
    QString Categoria;
    QString CodigoTexto;
    QString ImpX;
    double ImpVr = 0.0;
    QString Negocio; // preparation area (filled by getLineasPendientes)
};

// One payment of an account.
struct PagoCuenta {
    int Medio = 0; // payment-method code, 0 cash; filled by the payment screens only
    QString Etiqueta;
    double Valor = 0.0;
    QString Hora;
    QString Nombre; // the stored row's name: "Valor recibido ventas", "... propinas", "... domicilio"
    // As a stored payment row keeps them, filled by the readers: its kind ("Efectivo", "Tarjeta",
    // "Anticipo") and its medium's code, empty for a row stored without one.
    QString Especie;
    QString Codigo;
};

// One tax rate of an account. `Valor` is the tax itself, the one amount every reader fills and every
// bill, invoice and report prints; the gross is Base + Valor.
struct ImpuestoCuenta {
    QString Impuesto;
    double Valor = 0.0;
    double Base = 0.0;
    double Tarifa = 0.0; // the rate digit of the tax setting, read with a purchase invoice
    int Cantidad = 0;
};

// The picture of one table account or invoice that bills, invoices, payment screens and the
// settlement read. Lineas keeps index 0 empty and holds the lines at 1..n; Impuestos and Pagos start
// at 0 and hold one empty entry when there is nothing.
struct DatosCuenta {
    QString Mesa;
    qint64 idFactura = 0;
    QString Credito;
    bool ConPagos = false;
    QList<LineaComanda> Lineas{LineaComanda()};
    QList<ImpuestoCuenta> Impuestos{ImpuestoCuenta()};
    QList<PagoCuenta> Pagos{PagoCuenta()};
    double Descuento = 0.0;
    double PorcentajeDescuento = 0.0;
    double DescuentoLineas = 0.0;
    double Retencion = 0.0;
    QString NotaDescuento;
    int Permanencia = 0;
    QString Mesero;
    int Personas = 0;
    double Total = 0.0;
    double PagadoPropina = 0.0;
    double SubTotal = 0.0;
    double PagadoVentas = 0.0;
    double PropinaSugerida = 0.0;
    QString Fecha;
    QString Hora;
    double Efectivo = 0.0;
    double Recibido = 0.0;
    double Cambio = 0.0;
    DatosTercero Cliente;
    DatosTercero Recomendador;
    QString DetalleDomicilio;
    QString FechaLimitePago;
    int CntGroupones = 0;
    int TipoMesa = 0;
};
