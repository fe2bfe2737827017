/* The crowd: 25 pupils in each class that has any, each with mother, father and a family address.
   Lists whose lengths share no factor keep their combinations from repeating. */

SET TERM ^ ;

EXECUTE BLOCK AS
    DECLARE surnames VARCHAR(1000);
    DECLARE men VARCHAR(1000);
    DECLARE women VARCHAR(1000);
    DECLARE streets VARCHAR(1000);
    DECLARE birthplaces VARCHAR(1000);
    DECLARE serial INTEGER = 0;
    DECLARE pupil INTEGER;
    DECLARE mother INTEGER;
    DECLARE father INTEGER;
    DECLARE girl BOOLEAN;
    DECLARE surname D_ShortText;
    DECLARE born DATE;
BEGIN
    surnames = 'AMATO,BARBIERI,BASILE,BENEDETTI,BERNARDI,BRUNO,CAPUTO,CARBONE,CARUSO,COLOMBO,'
        || 'CONTI,COPPOLA,COSTA,DE ANGELIS,DE SANTIS,DONATI,FABBRI,FARINA,FERRARA,FERRI,FIORE,GENTILE,GIORDANO,'
        || 'GRASSI,GRECO,GUERRA,LEONE,LONGO,MANCINI,MARCHETTI,MARIANI,MARINO,MAZZA,MESSINA,MONTANARI,MORELLI,'
        || 'MORETTI,PALUMBO,PARISI,PELLEGRINI,RICCI,RIVA,RIZZO,ROMANO,RUGGIERO,SANNA,SANTORO,SILVESTRI,TESTA,'
        || 'VILLA,VITALE,VIVIANI,ZANELLA';
    men = 'ALESSANDRO,DAVIDE,EDOARDO,FEDERICO,FILIPPO,FRANCESCO,GABRIELE,GIACOMO,'
        || 'GIOVANNI,LEONARDO,LORENZO,MATTEO,MICHELE,PIETRO,RICCARDO,SIMONE,TOMMASO';
    women = 'ALICE,ARIANNA,BEATRICE,CAMILLA,CATERINA,CHIARA,ELENA,ELISA,EMMA,FRANCESCA,'
        || 'GAIA,GIORGIA,ILARIA,MARTA,MARTINA,MATILDE,NOEMI,SOFIA,VIOLA';
    streets = 'VIA DEI CILIEGI,VIA DEL MULINO,VIA DELLA STAZIONE,VIALE DEI PIOPPI,'
        || 'VIA DELLE VIGNE,PIAZZA DEL MERCATO,VIA DEL PONTE';
    birthplaces = 'A944,A944,E289,A944,F257,A944,D612';

    /* This year's classes but 1C and 2C, and last year's 5A, which has left. */
    FOR SELECT cls.iClsId, cls.iAcsId, cls.iSezId, cls.iDwgId, cls.dStart,
               IIF(cls.iClsId = 1000105, 20, MOD(cls.iClsId, 100)) AS number
        FROM TCls_Classi cls
        WHERE cls.iClsId = 1000105 OR cls.iClsId BETWEEN 1000201 AND 1000299 AND cls.iSezId <> 3
        ORDER BY number
        AS CURSOR class
    DO FOR SELECT iNum FROM PYCounter(1, 25) AS CURSOR seat DO
    BEGIN
        serial = serial + 1;
        pupil = 1000000 + 100 * class.number + seat.iNum;
        mother = pupil + 10000;
        father = pupil + 20000;
        girl = MOD(serial, 2) = 0;
        surname = Example_Pick(surnames, 7 * serial);
        born = DATEADD(-class.iAcsId - IIF(class.iDwgId = 1000002, 13, 10) YEAR TO class.dStart)
             - 240 + MOD(37 * serial, 360);

        EXECUTE PROCEDURE Example_Subject(pupil, 1, surname, Example_Pick(IIF(girl, women, men), serial),
                                          IIF(girl, 'F', 'M'), born, Example_Pick(birthplaces, serial));
        EXECUTE PROCEDURE Example_Subject(mother, 2, Example_Pick(surnames, 11 * serial + 5),
                                          Example_Pick(women, serial + 7), 'F',
                                          born - 9500 - MOD(53 * serial, 4000), Example_Pick(birthplaces, serial + 1));
        EXECUTE PROCEDURE Example_Subject(father, 2, surname, Example_Pick(men, serial + 5), 'M',
                                          born - 10000 - MOD(71 * serial, 4500), Example_Pick(birthplaces, serial + 3));
        EXECUTE PROCEDURE Example_Parent(pupil, mother);
        EXECUTE PROCEDURE Example_Parent(pupil, father);
        UPDATE TAnaStc SET iStcSexId = IIF(iAnaId = :mother, 4, 3) WHERE iAnaId IN (:mother, :father);

        INSERT INTO TAbt_Abitaz (iAbtId, iComCapId, sAbtIndirizzo)
        VALUES (:pupil, 1000001 + MOD(:serial, 4), Example_Pick(:streets, :serial) || ' ' || (1 + MOD(:serial, 97)));
        EXECUTE PROCEDURE Example_Lives(pupil, pupil, 1);
        EXECUTE PROCEDURE Example_Lives(mother, pupil, 1);
        EXECUTE PROCEDURE Example_Lives(father, pupil, 1);
        INSERT INTO TTel_Telefono (iTelId, iAnaId, iTncId, sTelTelefono)
        VALUES (:mother, :mother, 2, '300 ' || :mother);

        /* Those past the first year of the lyceum were one class lower last year. */
        IF (class.number BETWEEN 2 AND 8 AND class.iAcsId > 1) THEN
            EXECUTE PROCEDURE Example_Enrol(pupil, class.iClsId - 101);
        EXECUTE PROCEDURE Example_Enrol(pupil, class.iClsId);
    END
END^

SET TERM ; ^
