#pragma once

#include <QVariantMap>
#include <QWidget>

class BotonTactil;

// The standard command button: a type number gives it one of ten pictures and, while the host sets
// no caption of its own, a standard caption. It always measures 1575 x 855 twips.
class BtnGeneral : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(int tipo READ tipo WRITE setTipo)
public:
    enum Tipo {
        Eliminar = 0,
        Guardar = 1,
        Aceptar = 2,
        Cerrar = 3,
        Consulta = 4,
        Imprimir = 5,
        Refrescar = 6,
        Excel = 7,
        Modificar = 8,
        Nuevo = 9,
    };

    explicit BtnGeneral(QWidget* parent = nullptr);
    BtnGeneral(int tipo, const QString& caption, QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    int tipo() const { return m_tipo; }
    void setTipo(int tipo);

    // A "Cerrar" button of the window (named "cmdCerrar") that closes it writing nothing: a dialog
    // is rejected, any other window closed. The host places it.
    static BtnGeneral* cierre(QWidget* ventana);

    // The caption a type shows when the host gives none ("Elminar" for type 0, as the screens have it).
    static QString captionEstandar(int tipo);

    // The settings kept with the host window: "Tipo" and "Caption".
    void LeerPropiedades(const QVariantMap& bolsa);
    QVariantMap EscribirPropiedades() const;

signals:
    void Click();
    void PropiedadCambiada(const QString& nombre);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void AplicarTipo();

    BotonTactil* cmdGeneral;
    int m_tipo = 0;
    QString m_caption;
};
