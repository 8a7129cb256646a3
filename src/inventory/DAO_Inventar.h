#pragma once

#include "foundation/db/Recordset.h"
#include "inventory/KardexInsumo.h"
#include "inventory/RegistroInsumo.h"
#include "inventory/RegistroInventar.h"
#include "inventory/SaldoInventar.h"
#include "inventory/clsInsumos.h"

#include <QList>
#include <QString>
#include <QStringList>

// The code and unit of the ingredient that getInsumo or getInsumoNombre found last ("Unidad" when
// its unit is empty). The stock transfer screen also sets the code for the ingredient it works on.
extern QString CodigoInsumoActual;
extern QString MedidaInsumoActual;

// The access class of the ingredient master INSUMOS and of what hangs on it: reading, creating,
// changing and deleting ingredients with their presentations; the lists and search texts of the
// pickers and screens; the legacy per-name table INVENTAR of expense concepts and old stock items,
// with their counts and consumption by name in the sales history; the kardex; the stock view of
// the open day; costs, close balances, inconsistencies and traceability; production entries.
//
// Every statement runs on ConexionBD with its values bound. Writers of several rows run as one
// transaction, inside the caller's when there is one. Unless a method says otherwise a database
// error reaches the caller as DatabaseError. Dates are taken in any form Utilidades::LeerFecha
// reads and given back in their stored form ("yyyy-MM-dd"). The object keeps only the last unit
// asked of unidad_fundamental and its factor; it is cheap to create where it is used.
class DAO_Inventar
{
public:
    // ---- Codes, reading and writing ingredients ----

    // The next free code under a four-character category prefix: the largest code under it (compared
    // as text) plus one, or the prefix followed by "Digitos Codigo Inv" digits ending in 1. Throws
    // when the prefix is not a number or holds no further code.
    qlonglong NuevoCodigo(const QString& prefijo);

    // The ingredient of that code; an empty record (and the current ingredient left as it was) when
    // no row has it. With `detalle`, also its category, presentations, relation lines and base
    // component; without it the two lists hold one empty element each.
    RegistroInsumo getInsumo(const QString& codigo, bool detalle);
    // The same for the ingredient of that name (compared without regard to case).
    RegistroInsumo getInsumoNombre(const QString& nombre, bool detalle);
    // Every column of the row of that code, or (with `porPadre`) of the base item and its presentations.
    Recordset getInsumoRs(const QString& codigo, bool porPadre);
    // codigo, nombre and cantidad of one presentation of a base item; the item's own code, an empty
    // name and 1 when it has none.
    RegistroInsumo getPresentacion(const QString& codigo);

    // Adds an ingredient (numbered under its category when its code is empty or "0"), logs it, queues
    // it for the central server and registers it as a preparation. Returns its code.
    qlonglong RegistrarInsumo(const RegistroInsumo& insumo);
    // Rewrites the row of the record's code, logs and queues it; for a base item with `detalle`, also
    // its relation lines and presentations. False, writing nothing, when no row has the code.
    bool ModificarInsumo(const RegistroInsumo& insumo, bool detalle);
    // Deletes the row of that code and every row whose base item it is, queuing each deletion.
    void EliminarInsumo(const QString& codigo);
    // Stores the last count (UInvC, UInvF) of the record's code. False when nothing was written.
    bool setUltimoRegistro(const RegistroInsumo& insumo);

    // ---- Lists and search texts ----

    // The statement of the ingredient search boxes, with the parameter "@Item".
    QString getNombresInsumosSql(int numeroProductos, bool soloBase);
    Recordset getNombresInsumosRs(bool soloBase, int lista);
    Recordset getSaldosInsumosRs(int lista);
    QList<RegistroInsumo> getInsumosRegistrados(bool soloBase, const QString& fecha);
    Recordset getListaUltimoRegistroRs(int lista);
    Recordset getNombresMateriaPrima();
    Recordset getNombresProductoProceso();
    Recordset getNombresGastos();
    Recordset getNombresInsumosRelacionados();
    Recordset getAllRs();
    Recordset getAllInsumosRs();

    Recordset listaInsumosProceso();
    // Crosstab of every ingredient against the inventory lists ("XXX" in the column of its list).
    // On an error it tells the user and returns a recordset that is not open.
    Recordset getTablaCategorias();
    Recordset listaInsumos(const QString& texto, bool materiaPrima, bool enProceso, bool venta);
    // Raw materials and expense concepts of the purchases side; not open in retail mode.
    Recordset getNombresCyG();
    QString getNombresCyGSQL();
    QStringList ListaNombresGastos(const QString& texto);
    QStringList listaEgresos();
    Recordset ListaInsumosMedida(const QString& texto);
    // The inventory list names from index 1 (index 0 empty).
    QStringList ListaTipos();
    // The number of the inventory list of that name, created when there is none; 0 (no list, none
    // created) for an empty name, "NINGUNO" or "NN".
    int getCodigoInvetario(const QString& nombreLista);
    // The named classification nodes one level below `padre` (the top level when empty).
    Recordset listaCategorias(const QString& padre);

    // ---- Kardex ----

    // The stock card of an ingredient from its reference count on or before `fecha`.
    KardexInsumo getKardex(const RegistroInsumo& insumo, const QString& fecha, bool compacto);
    // Day by day, what the sales of each product consumed of a legacy item between two dates.
    QList<QStringList> getConsumoDiario(const RegistroInventar& item, const QString& desde,
                                        const QString& hasta);

    // ---- Legacy per-name table INVENTAR ----

    RegistroInventar getInventar(const QString& nombre);
    void ModificarInventar(const RegistroInventar& item);
    // Adds an expense concept; on a failure it tells the user and adds nothing.
    void RegistrarEgreso(const RegistroInventar& item);
    QString porcion_insumo(const QString& nombre);
    QString MedidaInsumo(const QString& nombre);
    double CantidadMedidaInsumo(const QString& nombre);
    int NumeroFiltro(const QString& nombre);
    Recordset listaProductos(const QString& texto);
    QStringList ListaNombresInsumosFiltro(int lista, const QString& texto);
    QStringList ListaPorciones();
    Recordset listaNombres(int materiaPrima, bool soloInsumos);

    // ---- Counts and consumption of legacy items in the sales history ----

    bool esFechaRegistro(QString& fecha, const QString& nombre);
    QString MaxFechaRegistro();
    void RegistrarConteoInventar(const RegistroInventar& item, double porciones);
    double getExistencia(const RegistroInventar& item);
    double unidad_fundamental(QString& unidad);
    QList<LineaConsumo> getConsumoRecetas(const RegistroInventar& item, QString& desde, QString& hasta);
    QList<LineaConsumo> getConsumoRecetasHoy(const RegistroInventar& item);
    SaldoInventar getUltimoRegistro(const RegistroInventar& item, const QString& fecha);
    SaldoInventar getRegistroAnterior(const RegistroInventar& item, const QString& fecha);
    SaldoInventar getMovimientosPeriodo(const RegistroInventar& item, QString& desde, QString& hasta);
    SaldoInventar getSaldoRegistro(const RegistroInventar& item, const QString& fecha);
    SaldoInventar getSaldoPeriodo(const RegistroInventar& item, QString desde, QString hasta);
    Recordset InventarioRegistrado(int lista);

    // ---- Stock view of the open day ----

    QList<RegistroInsumo> getConsumoHoy();
    QList<RegistroInsumo> getComprasHoy();
    QList<RegistroInsumo> getConsumoProduccion();
    QList<RegistroInsumo> getListaSaldos(int lista);
    QString getFechaUltimoRegistroSaldo(int lista);
    Recordset getHistoricoGastos(const QString& concepto);
    bool getUsoHoy(const QString& codigo);
    void ActualizarSaldos(const QString& nombre, double saldo);

    // ---- Costs, close balances, inconsistencies, traceability ----

    QList<clsInsumos> getCostos();
    RegistroInsumo getCostosInsumo(qlonglong codigo);
    double getCostoPromedioCompras(const QString& nombre, const QString& desde, const QString& hasta);
    void ActualizaCostos();
    void setSaldoCierre();
    // On an error it tells the user and returns a recordset that is not open.
    Recordset getInconsistencias(int mes, int anio, const QString& dia);
    QList<clsInsumos> getTrazabilidadInsumos(const QString& categoria);
    void setCostoEstimado(double costo, const QString& codigo);
    void setCostoUEPS(double costo, const QString& codigo);

    // ---- Production entries ----

    bool RegistrarProduccion(const RegistroInsumo& insumo, double cantidad);
    void RegistrarPreparacion(const QString& codigo);
    void EliminarPreparacion(const QString& codigo);
    Recordset SubProductosProduccion(const QString& texto);

private:
    RegistroInsumo leerInsumo(Recordset& rs, const QString& codigoConsulta, bool detalle);
    void guardarPresentaciones(const RegistroInsumo& base);
    QList<LineaConsumo> consumoRecetas(const RegistroInventar& item, const QString& origen,
                                       const QString& condicion, const QVariantList& valoresFecha);

    QString m_unidad;
    double m_factor = 1.0;
};
