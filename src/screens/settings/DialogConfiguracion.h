#pragma once

#include "settings/panel/ModeloConfiguracion.h"

#include <QDialog>
#include <QList>

class BtnGeneral;
class QLabel;
class QTabWidget;

// "Panel de Configuracion": the administrator's view of the settings table on fifteen tabs. It
// shows the topic models and forwards every click and keystroke to them; Apply saves everything at
// once and closes, Exit closes without writing. A failed Apply keeps the panel open with the user's
// entries; a failed load leaves Apply disabled, so that defaults never overwrite stored settings.
class DialogConfiguracion : public QDialog
{
    Q_OBJECT
public:
    explicit DialogConfiguracion(QWidget* parent = nullptr);

    ModeloConfiguracion& modelo() { return m_modelo; }

    // Opens the tax name and rate of one index for editing and closes the others.
    void seleccionarImpuesto(int indice);
    // Shows the models' state in the controls.
    void refrescar();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void vincular();
    void ButtonAplicar_Click();

    ModeloConfiguracion m_modelo;
    QTabWidget* SSTab1;
    BtnGeneral* ButtonAplicar;
    BtnGeneral* ButtonSalir;
    QList<QLabel*> m_etiquetasTasa;
};
