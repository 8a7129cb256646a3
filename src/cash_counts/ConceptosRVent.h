#pragma once

#include <QString>

// The kinds of row of the sales history: each row's Concepto and, for the rows of the day close,
// the Item that classifies it. Writers and readers take the texts from here so that a row written
// by one is found by the other.
namespace ConceptosRVent
{

// Rows written during the open day (Item 0).
inline const QString InventarioCortesia = QStringLiteral("Inventario Cortesia");
inline const QString GastoPersonal = QStringLiteral("Gasto Personal");
inline const QString Cortesia = QStringLiteral("Cortesia");
inline const QString ConsumoEmpleados = QStringLiteral("Consumo Empleados");
inline const QString ConsumoAdministrativo = QStringLiteral("Consumo Adiministrativo"); // stored spelling
inline const QString RegistroInventario = QStringLiteral("Registro Inventario");

// Summary lines of the day close (Item: the running line number).
inline const QString Ventas = QStringLiteral("Ventas");
inline const QString Remision = QStringLiteral("Remision");
inline const QString ComprasGastos = QStringLiteral("Compras y Gastos");
inline const QString RecibidoVentas = QStringLiteral("Valor recibido ventas");
inline const QString RecibidoPropinas = QStringLiteral("Valor recibido propinas");
inline const QString RecibidoDomicilio = QStringLiteral("Valor recibido domicilio");
inline const QString DescuentosVentas = QStringLiteral("Descuentos en Ventas");
inline const QString PagoProveedores = QStringLiteral("Pago Proveedores");
inline const QString TrasladoEfectivo = QStringLiteral("Traslado Efectivo");
inline const QString Efectivo = QStringLiteral("Efectivo");
// NombreProducto of the two cash lines that open and close the day.
inline const QString SaldoInicial = QStringLiteral("Saldo Inicial");
inline const QString NuevoSaldo = QStringLiteral("Nuevo Saldo");

// Fixed-item rows of the day close.
inline const QString ImpuestosRecibidos = QStringLiteral("Impuestos Recibidos");
inline constexpr double ItemImpuestosRecibidos = 47.1;
inline const QString ClasificacionVentas = QStringLiteral("Clasificacion Ventas");
inline const QString VentasALaMesa = QStringLiteral("Ventas A La Mesa");
inline const QString VentasMostrador = QStringLiteral("Ventas Mostrador");
inline const QString VentasDomicilios = QStringLiteral("Ventas Domicilios");
inline constexpr double ItemClasificacionVentas = 47.2;
inline const QString Ocupacion = QStringLiteral("Ocupacion");
inline const QString ComensalesHoy = QStringLiteral("Comensales Hoy");
inline constexpr double ItemOcupacion = 98;

// Rows of the close's set-based writers.
inline const QString DescuentoPorArea = QStringLiteral("Descuento por Area");
inline const QString ImpuestosPorArea = QStringLiteral("Impuestos por Area "); // followed by the rate
inline constexpr double ItemArea = 67;
inline const QString DescuentoPorCategoria = QStringLiteral("Descuento por Categoria");
inline const QString ImpuestoPorCategoria = QStringLiteral("Impuesto por Categoria "); // followed by the rate
inline constexpr double ItemCategoria = 68;
inline const QString VentasHora = QStringLiteral("Ventas Hora");
inline constexpr double ItemVentasHora = 200;
inline const QString VentasMesa = QStringLiteral("Ventas Mesa");
inline const QString EgresosTerceros = QStringLiteral("Egresos Terceros");
inline constexpr double ItemMesaTercero = 201; // shared: Concepto tells the two apart
inline const QString VentasPorArea = QStringLiteral("Ventas por Area de Preparacion");
inline constexpr double ItemVentasArea = 202;
inline const QString VentasPorCategoria = QStringLiteral("Ventas por Categoria");
inline constexpr double ItemVentasCategoria = 203;

// Read wherever a database holds them; nothing in this program writes them.
inline const QString Produccion = QStringLiteral("Produccion");
inline const QString AcompanamientoDe = QStringLiteral("Acompañamiento de "); // followed by a product

} // namespace ConceptosRVent
