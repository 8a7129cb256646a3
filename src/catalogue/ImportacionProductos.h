#pragma once

#include "catalogue/RegistroProducto.h"

#include <QString>
#include <QStringList>

#include <functional>

class Recordset;

// Creates and updates products from the rows of a workbook read in the import layout, for the
// screens that load the catalogue from a sheet. Columns are found by title without regard to case
// and in any order; every title of the layout must be there before anything is written. Each
// product is written on its own (its row, its ingredient twin, its log and its outbox in one
// transaction); a row that fails stops the import with a message naming its sheet row, and the rows
// before it stay. Afterwards the selling catalogue is loaded again and "Importacion terminada" told.
class ImportacionProductos
{
public:
    enum class Formato {
        Restaurante, // "Precio", "Negocio", "Categoria", "Precio 1" to "Precio 3"
        Detal,       // "Costo", "proveedor", "Referencia", "Precio1" to "Precio4"
        Semana,      // the level prices as "Domingo" to "Sabado", "Especial1" and "Especial2"
    };
    // The catalogue screens' layout under the operating mode: retail in mode 4.
    static Formato formatoCatalogo();

    struct Resultado {
        int creados = 0;
        int actualizados = 0;
        int omitidos = 0;
        bool completo = false; // every row was walked
    };

    explicit ImportacionProductos(Formato formato);

    // The titles the layout reads.
    QStringList columnas() const;
    // Every number of a price cell: "12.5" and "12,5" are twelve and a half, "1.234,5" is 1234.5.
    static bool leerPrecio(const QString& texto, double& precio);

    // Called with the rows walked: every 200 rows, or after each row in the weekday layout.
    std::function<void(int)> avance;

    // Walks the records from the first; tells the user the outcome.
    Resultado importar(Recordset& rs);

private:
    enum class Paso { Omitir, Crear, Actualizar };
    Paso decidir(const QString& codigo, const QString& nombre, RegistroProducto& guardado) const;
    // False when the row must write nothing.
    bool llenarNuevo(RegistroProducto& p, const Recordset& rs) const;
    bool llenarGuardado(RegistroProducto& p, const Recordset& rs) const;
    void leerNiveles(RegistroProducto& p, const Recordset& rs, bool ceroSinNumero) const;
    QStringList titulosNiveles() const;

    Formato m_formato;
};
