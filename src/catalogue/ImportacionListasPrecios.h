#pragma once

#include <QHash>
#include <QString>

#include <functional>

class Recordset;

// Loads agreement price lists from a workbook read in the import layout: one row per party, its
// "Documento" and "nombre" among the first five columns, and from the sixth column on one column per
// product, titled with the product's name, holding that party's price. A product that does not exist
// is created under the code 4211 (numbered under that prefix) with the first row's price; a party that
// does not exist is registered as a supplier. Each row (products, party, prices) is one transaction;
// a row that fails stops the import with a message naming its sheet row, and the rows before it stay.
class ImportacionListasPrecios
{
public:
    // Called with the rows walked, after each row.
    std::function<void(int)> avance;

    struct Resultado {
        int filas = 0;     // rows written
        int productos = 0; // products created
        int terceros = 0;  // parties registered
        bool completo = false;
    };
    // Walks the records from the first; tells the user the outcome.
    Resultado importar(Recordset& rs);

private:
    void importarFila(const Recordset& rs, Resultado& r);
    // The code of the product the column names, creating it when there is none.
    QString producto(const QString& columna, double precio, Resultado& r);

    QHash<QString, QString> m_productos; // column title -> product code
};
