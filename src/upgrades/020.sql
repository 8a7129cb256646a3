-- Version 20: a count between closes leaves the kept sums standing for every ingredient it did not
-- touch. A kept balance or purchase sum stood only while nothing at all had been added to the
-- history since the close; a month-end count adds its counts and differences to the history, and so
-- voided every sum until the next close, which then added the whole history up again. Now a sum
-- stands while no row of its own ingredient that enters it has been added since.
DROP VIEW IF EXISTS SaldoInsumosUltimoCierre;
DROP VIEW IF EXISTS CONSULTACOSTOS;
DROP VIEW IF EXISTS MovidosTrasCierre;
-- Grouped by an expression of the code, so that no plan reads the whole journal in the order of an
-- index by code to group it.
-- MovidosTrasCierre: each ingredient's highest movement and purchase IDs added to the history since the kept sums.
CREATE VIEW MovidosTrasCierre AS
SELECT H.Codigo || '' AS Codigo,
       MAX(CASE WHEN H.Concepto NOT IN ('Registro Inventario', 'Faltante', 'Sobrante') THEN H.ID END)
           AS UltimoMovimiento,
       MAX(CASE WHEN H.Concepto = 'Compra' AND H.Cantidad > 0 THEN H.ID END) AS UltimaCompra
FROM MOVINV H
WHERE H.ID > (SELECT MIN(K.HastaId)
              FROM (SELECT HastaId FROM SaldosCierre UNION ALL SELECT HastaId FROM ComprasCierre) K)
GROUP BY H.Codigo || '';

-- SaldoInsumosUltimoCierre: book balance of each ingredient, carried from its last count through the movement history.
CREATE VIEW SaldoInsumosUltimoCierre AS
SELECT B.Codigo, B.Nombre, B.Medida, B.Cantidad_Movimientos, B.Cantidad_Inicial,
       B.Cantidad_Inicial + B.Cantidad_Movimientos AS Saldo, B.UINVF
FROM (SELECT I.codigo AS Codigo,
             I.nombre AS Nombre,
             I.medida AS Medida,
             CASE WHEN G.UInvF = COALESCE(I.UInvF, '2001-01-01')
                   AND COALESCE(T.UltimoMovimiento, 0) <= G.HastaId
                   AND G.Firma = (SELECT F.Firma FROM FirmaSaldosCierre F)
                  THEN G.Movimientos
                  ELSE COALESCE((SELECT SUM(CASE WHEN M.Concepto = 'Recibo' THEN ABS(M.Cantidad)
                                            WHEN M.Concepto = 'Remision' THEN
                                                 CASE WHEN M.IdTercero <> ''
                                                       AND M.IdTercero = (SELECT S.DESCRIPCION FROM XX0100 S
                                                                          WHERE UPPER(S.NOMBRE) = 'NUMERO IDENTIFICACION'
                                                                          ORDER BY S.Id LIMIT 1)
                                                       AND M.SyA <> ''
                                                       AND M.SyA = (SELECT S.DESCRIPCION FROM XX0100 S
                                                                    WHERE UPPER(S.NOMBRE) = 'CODIGO SERVIDOR'
                                                                    ORDER BY S.Id LIMIT 1)
                                                      THEN ABS(M.Cantidad) ELSE -ABS(M.Cantidad) END
                                            ELSE M.Cantidad END)
                            FROM MOVINV M
                            WHERE M.Codigo = I.codigo
                              AND M.Fecha > COALESCE(I.UInvF, '2001-01-01')
                              AND M.Concepto NOT IN ('Registro Inventario', 'Faltante', 'Sobrante')), 0.0) END
                 AS Cantidad_Movimientos,
             COALESCE(I.UInvC, 0.0) AS Cantidad_Inicial,
             COALESCE(I.UInvF, '2001-01-01') AS UINVF
      FROM INSUMOS I
      LEFT JOIN SaldosCierre G ON G.Codigo = I.codigo
      LEFT JOIN MovidosTrasCierre T ON T.Codigo = I.codigo
      WHERE LENGTH(I.codigo) > 4) B;

-- CONSULTACOSTOS: average and last-in unit cost of each ingredient, from its purchases or else from its recorded cost.
CREATE VIEW CONSULTACOSTOS AS
SELECT I.codigo AS codigo,
       I.nombre AS nombre,
       I.medida AS medida,
       COALESCE(I.CostoEstimado, 0.0) AS estimado,
       COALESCE((SELECT CASE WHEN SUM(C.q) > 0 THEN SUM(C.v) / SUM(C.q) ELSE 0.0 END
                 FROM (SELECT CASE WHEN K.Codigo IS NOT NULL THEN K.Valor
                                   ELSE (SELECT SUM(COSTO * Cantidad) FROM MOVINV
                                         WHERE Codigo = I.codigo AND Concepto = 'Compra' AND Cantidad > 0) END AS v,
                              CASE WHEN K.Codigo IS NOT NULL THEN K.Cantidad
                                   ELSE (SELECT SUM(Cantidad) FROM MOVINV
                                         WHERE Codigo = I.codigo AND Concepto = 'Compra' AND Cantidad > 0) END AS q
                       UNION ALL
                       SELECT SUM(COSTO * Cantidad), SUM(Cantidad) FROM MOVINVHOY
                       WHERE Codigo = I.codigo AND Concepto = 'Compra' AND Cantidad > 0) C), 0.0) AS ipromedio,
       CASE WHEN EXISTS (SELECT 1 FROM MOVINV WHERE Codigo = I.codigo AND Concepto = 'Compra' AND Cantidad > 0)
              OR EXISTS (SELECT 1 FROM MOVINVHOY WHERE Codigo = I.codigo AND Concepto = 'Compra' AND Cantidad > 0)
            THEN 0.0 ELSE COALESCE(I.Costo, 0.0) END AS rpromedio,
       COALESCE((SELECT C.COSTO
                 FROM (SELECT * FROM (SELECT Fecha, ID, COSTO, 1 AS Dia FROM MOVINVHOY
                                      WHERE Codigo = I.codigo AND Concepto = 'Compra' AND Cantidad > 0
                                      ORDER BY Fecha DESC, ID DESC LIMIT 1) H
                       UNION ALL
                       SELECT * FROM (SELECT Fecha, ID, COSTO, 0 AS Dia FROM MOVINV
                                      WHERE Codigo = I.codigo AND Concepto = 'Compra' AND Cantidad > 0
                                      ORDER BY Fecha DESC, ID DESC LIMIT 1) M) C
                 ORDER BY C.Fecha DESC, C.Dia DESC, C.ID DESC
                 LIMIT 1), 0.0) AS iueps,
       CASE WHEN EXISTS (SELECT 1 FROM MOVINV WHERE Codigo = I.codigo AND Concepto = 'Compra' AND Cantidad > 0)
              OR EXISTS (SELECT 1 FROM MOVINVHOY WHERE Codigo = I.codigo AND Concepto = 'Compra' AND Cantidad > 0)
            THEN 0.0 ELSE COALESCE(I.Costo, 0.0) END AS rueps
FROM INSUMOS I
LEFT JOIN MovidosTrasCierre T ON T.Codigo = I.codigo
LEFT JOIN ComprasCierre K ON K.Codigo = I.codigo AND COALESCE(T.UltimaCompra, 0) <= K.HastaId
WHERE LENGTH(I.codigo) > 4;
