#pragma once

#include "foundation/db/Recordset.h"
#include "ui/grid/RejillaLista.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QComboBox;

// List operations: a drop-down list of people under a text box, a combo of waiters, units sold and
// bought by period, shell print and open, and a list of totals. The grids are described by a
// RejillaLista; the data comes from the access objects named in Fuentes, kept for the object's life.
class clsUtilidades
{
public:
    struct Fuentes {
        // Users filter: names and types ("PROVEEDOR" or "FUNCIONARIO") of the people whose name contains
        // the text; nothing after a database error (the access object has told the user).
        std::function<std::optional<Recordset>(const QString& texto)> usuariosFiltro;
        // Names of the users with that access, position 0 empty, names from position 1.
        std::function<QStringList(const QString& filtro, const QString& acceso)> listaTerceros;
        // Units sold per product and hour on a closed day, for one preparation area or all.
        std::function<Recordset(const QString& fecha, const QString& area)> unidadesVendidasProductoDia;
        // Units of merchandise bought per item, by day (month above 0) or by month, for one inventory
        // list or all (0).
        std::function<Recordset(int anio, int mes, int listaInventario)> unidadesCompradasMes;
        // The list of totals named `nombre`: position 0 unused, one row per entry, columns by tabs.
        std::function<QStringList(const QString& nombre)> listaTotales;
        // Hands a file to the desktop with a verb ("print" or "Open").
        std::function<void(const QString& ruta, const QString& verbo)> escritorio;
    };

    explicit clsUtilidades(Fuentes fuentes = fuentesDelPrograma());

    // The program's own sources: the users access class and the desktop. The sales-history and
    // purchases sources stay unset until their access classes exist (their lists come out empty).
    static Fuentes fuentesDelPrograma();

    RejillaLista cargar_lista_terceros(const QString& texto, int anchoCajaTexto);
    void listaMeserosCombo(QComboBox& combo);
    RejillaLista UnidadesVendidasDia(const QString& fecha, const QString& area);
    RejillaLista UnidadesCompradas(int mes, int anio, int listaInventario);
    // Prints "libro1.xls" of the program folder; every failure is ignored.
    void imprimir();
    void Abrir(const QString& ruta);
    RejillaLista CargarListaTotales(const QString& nombre, int anchoRejilla);

    // The grid loaded from a recordset, from its current record to its end: the field names as
    // titles, the values as text (a null as an empty cell).
    static RejillaLista desdeRecordset(Recordset& rs);

private:
    RejillaLista unidades(Recordset rs, const QColor& fondoFijas);

    Fuentes m_fuentes;
};
