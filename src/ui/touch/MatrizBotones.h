#pragma once

#include "ui/drawing/ColorVB.h"
#include "ui/touch/ModuleComponentes.h"

#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QVariantMap>
#include <QWidget>

#include <array>

class BotonTactil;

// A choice among a run-time list of items as a grid of large buttons that fills the control. The
// host sets the count (and rows or columns, gap, picture scale), calls Distribuir, then sets the
// captions, pictures and enabled states by index. The current button lies under the pivot, a
// button of its own colour; the arrow keys move the pivot and Enter or a touch picks, reported by
// Click with the button's index.
class MatrizBotones : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double escalaImagen READ escalaImagen WRITE setEscalaImagen)
    Q_PROPERTY(int Filas READ Filas WRITE setFilas)
    Q_PROPERTY(int columnas READ columnas WRITE setColumnas)
    Q_PROPERTY(int NumeroElementos READ NumeroElementos WRITE setNumeroElementos)
    Q_PROPERTY(int separador READ separador WRITE setSeparador)
    Q_PROPERTY(quint32 BgBotonNormal READ BgBotonNormal WRITE setBgBotonNormal)
    Q_PROPERTY(quint32 BgBotonPivote READ BgBotonPivote WRITE setBgBotonPivote)
public:
    enum Componente { Estandar = 0, Forms = 1 };

    explicit MatrizBotones(QWidget* parent = nullptr);

    double escalaImagen() const { return m_escala; }
    void setEscalaImagen(double escala) { m_escala = escala; }
    // Rows, columns, count and gap take effect at the next Distribuir or resize.
    int Filas() const { return m_filas; }
    void setFilas(int filas);
    int columnas() const { return m_columnas; }
    void setColumnas(int columnas);
    int NumeroElementos() const { return m_numero; }
    void setNumeroElementos(int numero);
    // Gap between buttons, in twips.
    int separador() const { return m_separador; }
    void setSeparador(int separador);
    ColorVB::Valor BgBotonNormal() const { return m_bgNormal; }
    void setBgBotonNormal(ColorVB::Valor color);
    ColorVB::Valor BgBotonPivote() const { return m_bgPivote; }
    void setBgBotonPivote(ColorVB::Valor color);
    // Whether the lit copy of the current button (the pivot) is drawn over it. A column of commands,
    // where no command stays chosen, goes without it: a lit first command would read as one pending.
    bool pivoteVisible() const { return m_pivoteVisible; }
    void setPivoteVisible(bool visible);

    // Builds a new grid: componente 0 the standard buttons (picture above the caption, no gaps
    // until the next resize), any other value buttons that place the picture at PicturePosition
    // (1 left of the caption, 7 above it) with the gap. The pivot lies on button 0.
    void Distribuir(int componente = Estandar, int PicturePosition = 7);

    // Caption of button `indice`; for index 0 also the pivot's. Index NumeroElementos is the pivot.
    QString Caption(int indice) const;
    void setCaption(int indice, const QString& caption);
    bool Enabled(int indice) const;
    void setEnabled(int indice, bool habilitado);
    using QWidget::setEnabled;
    // The picture of a button; Picture(NumeroElementos) is the pivot's, which hosts set to button
    // 0's picture. The standard buttons show it scaled to escalaImagen of their size.
    QPixmap Picture(int indice) const;
    void setPicture(int indice, const QPixmap& imagen);

    int IndiceActual() const { return m_actual; }
    int tipoBoton() const { return m_tipo; }
    // Place and size of a button of the active kind, in twips.
    QRectF GeometriaTwips(int indice) const;
    const ModuleComponentes::MatrizCeldas& Celdas() const { return m_celdas; }

    // The settings kept with the host window: "BgBotonNormal", "BgBotonPivote" and "separador".
    void LeerPropiedades(const QVariantMap& bolsa);
    QVariantMap EscribirPropiedades() const;

signals:
    // A key went down; raised before the matrix acts on it, so the host may change or clear it.
    void KeyDown(int& KeyCode);
    // A button was picked; Index is the current index, which the host may change.
    void Click(int& Index);
    // A standard button was released with the right mouse button.
    void ClickRight(int& Index);
    void PropiedadCambiada(const QString& nombre);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    int activo() const { return m_tipo == Estandar ? 0 : 1; }
    BotonTactil* nuevoBoton(int clase);
    BotonTactil* boton(int indice) const;
    int indicePivote() const;
    void colocar(int clase, int indice, const QRectF& twips);
    void disponer(int clase, int n, double separador, bool existentes);
    void tocar(BotonTactil* b);
    void mover(int tecla);
    // Lays the pivot over button `b` at `twips`, showing what `b` shows.
    void ponerPivote(BotonTactil* pivote, const BotonTactil* b, const QRectF& twips);
    void elegir();
    void errorEn(const QString& procedimiento);

    std::array<QList<BotonTactil*>, 2> m_botones; // [0] BtnMenu, [1] BtnMenu2
    std::array<QList<QRectF>, 2> m_twips;
    ModuleComponentes::MatrizCeldas m_celdas;
    double m_escala = 0;
    int m_filas = 0;
    int m_columnas = 0;
    int m_numero = 0;
    int m_separador = 100;
    ColorVB::Valor m_bgNormal = ColorVB::Resaltado;
    ColorVB::Valor m_bgPivote = 33023;
    int m_tipo = Estandar;
    int m_posicionImagen = 7;
    int m_actual = 0;
    bool m_distribuida = false;
    bool m_pivoteVisible = true;
    QSize m_tamanoDispuesto; // the size the buttons were last laid out for
};
