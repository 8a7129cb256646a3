-- Version 4: RendimientoEmpleado computes the open day's commissions from the settled sale
-- lines and the settings row 'Comision Empleados' (a percentage, 0 until the business sets it).
DROP VIEW RendimientoEmpleado;
CREATE VIEW RendimientoEmpleado AS
SELECT L.IDCOMANDA, L.MESERO, L.NOMBREPRODUCTO, L.CNT, L.EFECTIVO, L.TARJETA, L.DESCUENTOS, L.COMISION,
       (L.EFECTIVO + L.TARJETA - L.DESCUENTOS) * L.COMISION AS TURNO
FROM (
    SELECT C.IdComanda AS IDCOMANDA,
           C.Mesero AS MESERO,
           C.NombreProducto AS NOMBREPRODUCTO,
           C.Cantidad AS CNT,
           CASE WHEN C.Especie = 'Tarjeta' THEN 0 ELSE C.Valor END AS EFECTIVO,
           CASE WHEN C.Especie = 'Tarjeta' THEN C.Valor ELSE 0 END AS TARJETA,
           CASE WHEN TRIM(C.Detalle1) <> '' AND TRIM(C.Detalle1) <> '.'
                     AND LTRIM(TRIM(C.Detalle1), '0123456789.') = ''
                     AND LENGTH(C.Detalle1) - LENGTH(REPLACE(C.Detalle1, '.', '')) <= 1
                THEN CAST(TRIM(C.Detalle1) AS DOUBLE PRECISION) ELSE 0 END AS DESCUENTOS,
           T.TASA AS COMISION
    FROM Comandas AS C
    CROSS JOIN (
        SELECT COALESCE(MAX(CASE WHEN TRIM(DESCRIPCION) <> '' AND TRIM(DESCRIPCION) NOT IN ('.', ',')
                                      AND LTRIM(TRIM(DESCRIPCION), '0123456789.,') = ''
                                      AND LENGTH(DESCRIPCION)
                                          - LENGTH(REPLACE(REPLACE(DESCRIPCION, '.', ''), ',', '')) <= 1
                                 THEN CAST(REPLACE(TRIM(DESCRIPCION), ',', '.') AS DOUBLE PRECISION) / 100
                            END), 0) AS TASA
        FROM XX0100 WHERE NOMBRE = 'Comision Empleados'
    ) AS T
    WHERE C.Concepto = 'Ventas' AND C.Estado = 'Cancelado' AND C.NombreProducto <> 'Registro de Control'
) AS L;
INSERT INTO XX0100 (NOMBRE, DESCRIPCION)
SELECT 'Comision Empleados', '0'
WHERE NOT EXISTS (SELECT 1 FROM XX0100 WHERE NOMBRE = 'Comision Empleados');
