#pragma once

#include "settings/panel/ModeloTema.h"

#include <QList>
#include <utility>

// The eight tax types (a name and a rate each, stored as "Impuesto1" to "Impuesto8") and the
// change of single products' tax type: every click on a product steps it to the next tax type in
// use, and Apply writes the products so marked. A product names its tax type by number (ImpX).
class TemaImpuestos : public ModeloTema
{
public:
    static constexpr int kImpuestos = 8;

    // One product of the tax grid.
    struct Producto {
        QString codigo;
        QString nombre;
        double precio = 0;
        QString categoria;
        int indice = 0;         // tax index; 0 when the stored one names no tax type
        QString nombreImpuesto; // the tax type's name, or "Indeterminado"
        bool nuevo = false;     // marked for Apply
    };

    TemaImpuestos();

    void cargar(const LecturaConfiguracion& lectura) override;
    void guardar(DAO_XX0100& dao) override;
    QStringList estado() const override;

    static QString controlNombre(int indice); // "TxtImpuesto0" … "TxtImpuesto7"
    static QString controlTasa(int indice);   // "TxTax0" … "TxTax7"
    // Opens the name and rate of one tax type for editing and closes the others.
    void abrir(int indice);

    // Reads the products on sale, each with the name its tax index has in the boxes right now.
    void cargarProductos();
    const QList<Producto>& productos() const { return m_productos; }
    // A click on a product: marks it for Apply and steps its tax type.
    void pulsarProducto(int fila);
    // Steps the tax type of the product once more.
    void pasarImpuesto(int fila);

    // The tax type that follows `actual` among the names in use (the first one, and those after
    // it up to the first free slot "Ninguno"): its name and its number; after the last in use, or
    // for a name not in use, the first.
    static std::pair<QString, int> siguiente(const QStringList& nombres, const QString& actual);

private:
    void reiniciar();
    QStringList nombres() const;

    QList<Producto> m_productos;
};
