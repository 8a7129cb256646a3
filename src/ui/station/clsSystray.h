#pragma once

#include "ui/station/RegistroNotificacion.h"

#include <QIcon>
#include <QImage>
#include <QObject>
#include <QString>
#include <memory>

class AreaNotificacion;
class QWidget;

// Keeps one icon of a window in the desktop's notification area: adds it, changes its picture and
// tool tip, shows balloon messages and removes it again. Where the desktop has no notification
// area nothing is shown and the calls change only the class's own record.
class clsSystray : public QObject
{
    Q_OBJECT
public:
    // On the desktop's own notification area.
    explicit clsSystray(QObject* parent = nullptr);
    // On the given one, which must outlive this object.
    explicit clsSystray(AreaNotificacion& area, QObject* parent = nullptr);
    // Deletes the icon (once more, when delIcon already did).
    ~clsSystray() override;

    // Shows `ppic` as the icon, with the pixels of `plngTransparentColor` (0x00BBGGRR) transparent;
    // a negative colour means none. A null picture changes nothing.
    void DrawIcon(const QImage& ppic, qint32 plngTransparentColor);
    // Adds the icon for the window, then sets its tool tip.
    void Init(QWidget* pfrm, const QString& pstrTooltip);
    // Raises the event of a notification code of the icon: 514 LeftClick, 517 RightClick,
    // 515 doubleClick, 1027 BalloonHide, 1028 BalloonTimeOut, 1029 BalloonClicked.
    void MouseMove(int boton, int codigo, int noUsado);
    // Changes the picture. The tip text is kept in the record but only the picture is applied.
    void SetIcon(const QIcon& Image, const QString& tip);
    void ShowBalloonTip(const QString& pstrMessage, qint32 penIcon, const QString& pstrTitle,
                        int plngTimeout);
    QString TooltipText() const { return m_tooltip; }
    void TooltipText(const QString& texto);
    void delIcon();

    const RegistroNotificacion& registro() const { return m_registro; }

signals:
    void LeftClick();
    void RightClick();
    void doubleClick();
    void BalloonHide();
    void BalloonTimeOut();
    void BalloonClicked();

private:
    void aplicar(int accion, int banderas);

    std::unique_ptr<AreaNotificacion> m_propia;
    AreaNotificacion* m_area;
    RegistroNotificacion m_registro;
    QString m_tooltip;
};
