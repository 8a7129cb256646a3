#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The agreement discounts: named schemes with a discount and hours per weekday (1 Sunday to 7
// Saturday) and the product categories they cover. Unlike the rest of the panel, adding, changing
// and deleting write at once, each in one transaction; the panel's Apply leaves them alone.
// Names are kept trimmed and in upper case.
class ModeloConvenios
{
public:
    struct Dia {
        QString desde = QStringLiteral("00");
        QString hasta = QStringLiteral("00");
        QString descuento = QStringLiteral("00");
        bool operator==(const Dia&) const = default;
    };
    struct Categoria {
        QString nombre;
        bool marcada = false;
        bool operator==(const Categoria&) const = default;
    };
    static constexpr int kDias = 7;
    // A discount this high would exceed the sale.
    static constexpr int kTopeDescuento = 100;

    // The agreement names, empty grids and the product categories; no agreement is chosen.
    void cargar();

    const QStringList& nombres() const { return m_nombres; }
    const QString& seleccionado() const { return m_seleccionado; }
    // Shows the agreement's days and categories in the grids.
    void seleccionar(const QString& nombre);

    const Dia& dia(int n) const { return m_dias.at(n - 1); }
    // Column 1 the start hour, 2 the end hour.
    void setHoraDia(int n, int columna, const QString& hora);
    // A discount of 100 or more is refused with a message; the cell keeps its value.
    bool fijarDescuento(int n, const QString& texto);

    const QList<Categoria>& categorias() const { return m_categorias; }
    void alternarCategoria(int indice);

    // Stores the grids under the name (an empty one does nothing); true when stored.
    bool agregar(const QString& nombre);
    // Stores the grids under the chosen name and says so; false when none is chosen or it failed.
    bool modificar();
    // Deletes the chosen agreement without a question; the grids keep what they show.
    bool eliminar();

    // The grids differ from what was last loaded, chosen, stored or deleted: leaving would lose them.
    bool hayCambios() const;
    // Stores the grids under the chosen agreement, or under `nombre` when none is chosen (an empty
    // one stores nothing); true when stored.
    bool guardarCambios(const QString& nombre);

private:
    bool guardar(const QString& nombre);
    void cargarNombres();
    // What the grids hold now is what the table holds (or what the user chose to leave).
    void fijarReferencia();

    QStringList m_nombres;
    QString m_seleccionado;
    QList<Dia> m_dias = QList<Dia>(kDias);
    QList<Categoria> m_categorias;
    QList<Dia> m_diasReferencia = QList<Dia>(kDias);
    QList<Categoria> m_categoriasReferencia;
};
