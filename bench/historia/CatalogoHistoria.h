#pragma once

#include <QList>
#include <QString>

class Azar;
class clsConnAdmin;

// The fixed data of the generated restaurant: ingredients, products with their recipes, staff,
// customers, suppliers, zones and tables. Made from the seed alone, written once.
struct InsumoHistoria {
    QString codigo; // the four-character category followed by four digits
    QString nombre;
    QString medida;    // "GRAMOS", "CC" or "UNIDAD"
    double costo = 0;  // pesos per unit of `medida`
    double compra = 0; // quantity bought at a time
    int proveedor = 0; // index into CatalogoHistoria::proveedores
};

struct LineaRecetaHistoria {
    int insumo = 0; // index into CatalogoHistoria::insumos
    double cantidad = 0;
};

struct ProductoHistoria {
    QString codigo; // like an ingredient's: its classification followed by four digits
    QString nombre;
    QString categoria;
    QString area;      // preparation area (Negocio)
    double precio = 0; // with the consumption tax
    double popularidad = 1;
    QList<LineaRecetaHistoria> receta;
};

struct TerceroHistoria {
    int idTercero = 0;
    QString documento;
    QString nombre;
};

struct CatalogoHistoria {
    QList<InsumoHistoria> insumos;
    QList<ProductoHistoria> productos;
    QList<TerceroHistoria> meseros; // staff who take orders; the first is the cashier
    QList<TerceroHistoria> clientes;
    QList<TerceroHistoria> proveedores;
    QList<QString> mesas; // dining table ids
    double popularidadTotal = 0;

    static CatalogoHistoria crear(Azar& azar);
    // Writes every row of the fixed data (the caller's transaction).
    void escribir(clsConnAdmin& conexion) const;
    // A product drawn by popularity.
    int productoAlAzar(Azar& azar) const;
};

// The consumption tax on restaurant sales, included in the prices.
inline constexpr double kTasaConsumo = 0.08;
