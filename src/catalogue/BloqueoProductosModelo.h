#pragma once

#include <QList>
#include <QString>

// One product row of the blocking screen, as the screen shows and saves it.
struct ProductoBloqueo {
    QString codigo;
    QString categoria;
    QString nombre;
    bool bloqueado = false;
};

// One category's blocking window: two hours "00" to "23"; "00" to "00" is no window.
struct VentanaCategoria {
    QString categoria;
    QString horaInicial = QStringLiteral("00");
    QString horaFinal = QStringLiteral("00");
    bool habilitada = false;
};

// What the product and category blocking screen works on, without a widget: the flags on show
// (saved when another category is chosen and on "Aceptar") and the categories' windows (saved on
// "Aceptar" only, replacing every stored window). Saves are one transaction each; a failure leaves
// the database as it was, keeps the marks on show and tells the user.
class BloqueoProductosModelo
{
public:
    // The products of the category; "" or "TODAS" lists every one.
    void cargarProductos(const QString& categoria);
    // Every category, with its stored window when it has one.
    void cargarCategorias();

    const QList<ProductoBloqueo>& productos() const { return m_productos; }
    const QList<VentanaCategoria>& categorias() const { return m_categorias; }

    void alternar(int fila);
    void marcarTodos(bool bloquear);
    // Sets one hour of a category's window; the window counts when either hour is not "00".
    void setHora(int fila, bool inicial, const QString& hora);

    // Saves the flags on show, then lists the category chosen; false (the marks kept) when the
    // save failed.
    bool elegirCategoria(const QString& categoria);
    // Saves the flags on show and replaces the stored windows by those on show, then reports
    // "Proceso completo"; the screen reloads both lists afterwards.
    bool aceptar();

    // The stored key of a category's window.
    static QString clave(const QString& categoria) { return QStringLiteral("BLQ ") + categoria; }
    static QStringList horas(); // "00" to "23"

private:
    void escribirProductos();
    bool enTransaccion(void (BloqueoProductosModelo::*pasos)());
    void escribirTodo();

    QList<ProductoBloqueo> m_productos;
    QList<VentanaCategoria> m_categorias;
};
