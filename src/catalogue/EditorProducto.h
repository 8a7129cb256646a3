#pragma once

#include "catalogue/PanelAcompanamientos.h"
#include "catalogue/PanelReceta.h"
#include "catalogue/RegistroProducto.h"
#include "inventory/RegistroInsumo.h"

#include <QImage>
#include <QString>

#include <array>

// What the product editor does with one catalogue item, without its widgets: the four flags ("Lo
// vendo", "Lo compro", "Lo cuento", "Lo preparo") and "Combo" with the frames they show and how the
// frames stack, the load of a stored item and its save, which is one transaction: the ingredient,
// the product, the side-dish lines, the fixed recipe and its cost, or nothing.
class EditorProducto
{
public:
    enum Marco { Compra = 0, Venta, Adicionales, Inventario, Receta };
    static constexpr int kMarcos = 5;
    // Design heights of the frames and of the box they move in, in twips.
    // Each is tall enough for its fields at a finger's size (a row of 48 pixels, 720 twips).
    static constexpr std::array<int, kMarcos> kAltos{1350, 5400, 4455, 1350, 4455};
    static constexpr int kAltoContenedor = 6375;
    static constexpr int kPasoBarra = 480;

    struct Marcas {
        bool vendo = false;
        bool compro = false;
        bool cuento = false;
        bool preparo = false;
        bool combo = false;
        bool operator==(const Marcas&) const = default;
    };
    // Where each visible frame starts, how tall the stack is, and the scroll bar it needs.
    struct Apilado {
        std::array<int, kMarcos> arriba{};
        int alto = 0;
        bool barra = false;
        int maximo = 0; // a negative number of 480-twip steps
    };
    // The fields as the dialog holds them; numbers as typed.
    struct Campos {
        QString nombre;
        QString unidad = QStringLiteral("Unidad");
        QString precio = QStringLiteral("0");
        std::array<QString, 3> preciosOpcionales;
        QString categoria;
        QString area;
        int indiceImpuesto = 0; // position in the tax list (the tax index is one more); -1 none
        int lista = 0;          // inventory list; 0 "NINGUNO"
        QString stockMin;
        QString stockMax;
        bool operator==(const Campos&) const = default;
    };
    struct Resultado {
        bool hecho = false;
        QString mensaje;
    };

    // The item edited: empty, or a classification prefix, for a new one.
    QString codigo;
    bool nuevo() const { return codigo.size() < 5; }

    const Marcas& marcas() const { return m_marcas; }
    // Each flag with its rules: "Lo compro" and "Lo preparo" exclude each other, and an item not
    // sold is no combo.
    void setVendo(bool valor);
    void setCompro(bool valor);
    void setCuento(bool valor);
    void setPreparo(bool valor);
    void setCombo(bool valor);
    bool visible(Marco marco) const;
    static Apilado apilar(const Marcas& marcas);

    // Reads the stored item into the panels and answers its fields.
    Campos cargar();
    const QImage& imagen() const { return m_imagen; }
    // The label above the name.
    QString etiquetaCodigo() const { return m_etiqueta; }

    // Saves the item; `rutaImagen` is a picture chosen in this opening (empty keeps the stored one).
    // The numbers of the frames in use are read first with the program's rule for amounts: a
    // sold item needs a price above 0, the other prices and the stock limits may be empty or 0;
    // anything else refuses the save, naming the box, with nothing written.
    Resultado guardar(const Campos& campos, const QString& rutaImagen);
    // Deletes the item (and its product); refused while it is in use today.
    Resultado eliminar();
    bool enUsoHoy() const;

    // Retail mode: a shop article is always a raw material with a product row, no recipe and no
    // side dishes; its cost is the product's price and its three "Marginal" prices the level prices.
    struct CamposFerreteria {
        QString nombre;
        QString costo;
        int lista = 0;         // position in the list combo; 0 "NINGUNO"
        QString proveedor;     // the list's text, stored as the product's category
        QString referencia;
        QString unidad;
        int indiceImpuesto = 0; // position in the tax list (the tax index is one more)
        std::array<QString, 3> marginales;
    };
    CamposFerreteria cargarFerreteria();
    Resultado guardarFerreteria(const CamposFerreteria& campos, const QString& rutaImagen);
    // Cost against a selling price: the cost with the tax at `tasa` percent over the price (1 when
    // the price is not above 0).
    static double razon(double costo, double marginal, double tasa);
    // The rates, in percent, of the taxes in the order the tax combo lists them.
    static QList<double> tasasImpuestos();

    PanelReceta receta;
    PanelAcompanamientos acompanamientos;

private:
    void copiarCampos(const Campos& c, RegistroInsumo& insumo, RegistroProducto& producto) const;
    QString rechazoNumeros(const Campos& c) const;

    Marcas m_marcas;
    QImage m_imagen;
    QString m_etiqueta;
};
