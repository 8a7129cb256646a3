#pragma once

#include <QDialog>
#include <QList>
#include <functional>

class QAbstractButton;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// "Detalles Pedido": the note of a new order line, composed from the preference notes stored for
// the product and its category (one button each) and free text typed on the on-screen keyboard.
// The opener sets NombreProducto and NombreCategoria, runs it and reads Detalle, which only
// "Cargar" sets.
class DialogDetalleComanda : public QDialog
{
    Q_OBJECT
public:
    explicit DialogDetalleComanda(QWidget* padre = nullptr);

    QString NombreProducto;
    QString NombreCategoria;
    QString Detalle;

    // Asks the free text; by default the on-screen keyboard. Tests put their own answer here.
    std::function<QString()> pedirTexto;

    const QList<QAbstractButton*>& CommandDetalle() const { return m_notas; }
    QPlainTextEdit* TextDetalle() const { return m_texto; }
    QPushButton* cmdDetalles() const { return m_mas; }
    QPushButton* cmdCargar() const { return m_cargar; }

    // Reads the notes and lays their buttons out; showing the dialog does it.
    void CargarNotas();
    void pulsarNota(int indice);
    void MasDetalles();
    void Cargar();

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void distribuir();

    QWidget* m_marco;
    QList<QAbstractButton*> m_notas;
    QPlainTextEdit* m_texto;
    QPushButton* m_mas;
    QPushButton* m_cargar;
};
