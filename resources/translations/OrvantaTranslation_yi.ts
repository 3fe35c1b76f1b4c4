<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="yi_001">
<context>
    <name>ActionDesignerWidget</name>
    <message>
        <source> (copy)</source>
        <translation> (קאָפּיע)</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>אַקציעס</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Ajouter une action</source>
        <translation>צוגעבן אַן אַקציע</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>פֿאַרטאָפּלען</translation>
    </message>
    <message>
        <source>Dupliquer l&apos;action</source>
        <translation>פֿאַרטאָפּלען די אַקציע</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>אויסמעקן</translation>
    </message>
    <message>
        <source>Supprimer l&apos;action</source>
        <translation>אויסמעקן די אַקציע</translation>
    </message>
    <message>
        <source>Nom de l&apos;action</source>
        <translation>נאָמען פֿון דער אַקציע</translation>
    </message>
    <message>
        <source>ex: LockOn</source>
        <translation>למשל LockOn</translation>
    </message>
    <message>
        <source>Definissez les etapes (ref + args + when).</source>
        <translation>באַשטימט די טריט (ref + args + when).</translation>
    </message>
    <message>
        <source>+ Etape</source>
        <translation>+ טריט</translation>
    </message>
</context>
<context>
    <name>ActionJsonDesigner</name>
    <message>
        <source>Importer JSON...</source>
        <translation>אימפּאָרטירן JSON...</translation>
    </message>
    <message>
        <source>Exporter JSON...</source>
        <translation>עקספּאָרטירן JSON...</translation>
    </message>
    <message>
        <source>Rafraîchir interfaces</source>
        <translation>דערפֿרישן די אינטערפֿייסן</translation>
    </message>
    <message>
        <source>Rescanner widgets</source>
        <translation>איבערזוכן די ווידזשעטן</translation>
    </message>
    <message>
        <source>Objets</source>
        <translation>אָביעקטן</translation>
    </message>
    <message>
        <source>ObjectName</source>
        <translation>ObjectName</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>קלאַס</translation>
    </message>
    <message>
        <source>Signaux de l’objet sélectionné</source>
        <translation>סיגנאַלן פֿונעם אויסגעקליבענעם אָביעקט</translation>
    </message>
    <message>
        <source>Signal (QSignalSpy)</source>
        <translation>סיגנאַל (QSignalSpy)</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>רוי</translation>
    </message>
    <message>
        <source>Créer Workflow (Signal) depuis sélection</source>
        <translation>שאַפֿן אַ וואָרקפֿלאָו (סיגנאַל) פֿון דער אויסקלײַבונג</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>סיגנאַלן</translation>
    </message>
    <message>
        <source>Source devices / packets / keys</source>
        <translation>קוואַל־מכשירים / פּאַקעטן / שליסלען</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>סאָרט</translation>
    </message>
    <message>
        <source>Créer Workflow (Bridge) depuis clé sélectionnée</source>
        <translation>שאַפֿן אַ וואָרקפֿלאָו (בריק) פֿונעם אויסגעקליבענעם שליסל</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>מכשירים</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>טײַמער</translation>
    </message>
    <message>
        <source>timerName</source>
        <translation>timerName</translation>
    </message>
    <message>
        <source>periodMs</source>
        <translation>periodMs</translation>
    </message>
    <message>
        <source>Créer Workflow (Timer)</source>
        <translation>שאַפֿן אַ וואָרקפֿלאָו (טײַמער)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>בײַם אָנהייב</translation>
    </message>
    <message>
        <source>afterMs</source>
        <translation>afterMs</translation>
    </message>
    <message>
        <source>Créer Workflow (Startup)</source>
        <translation>שאַפֿן אַ וואָרקפֿלאָו (בײַם אָנהייב)</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>צינדערס</translation>
    </message>
    <message>
        <source>Workflows</source>
        <translation>וואָרקפֿלאָוען</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>צינדער</translation>
    </message>
    <message>
        <source>objectName</source>
        <translation>objectName</translation>
    </message>
    <message>
        <source>signalName</source>
        <translation>signalName</translation>
    </message>
    <message>
        <source>deviceType</source>
        <translation>deviceType</translation>
    </message>
    <message>
        <source>deviceId</source>
        <translation>deviceId</translation>
    </message>
    <message>
        <source>packetId</source>
        <translation>packetId</translation>
    </message>
    <message>
        <source>stringKey</source>
        <translation>stringKey</translation>
    </message>
    <message>
        <source>Condition (optionnelle)</source>
        <translation>באַדינג (ניט מוז)</translation>
    </message>
    <message>
        <source>Activer edge pour invoke (bridges)</source>
        <translation>אַקטיווירן דעם ראַנד פֿאַר אויפֿרופֿן (בריקן)</translation>
    </message>
    <message>
        <source>Activer expression transform(...)</source>
        <translation>אַקטיווירן דעם transform(...) אויסדרוק</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>אַקציעס</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>ציל</translation>
    </message>
    <message>
        <source>Value/Expr</source>
        <translation>ווערט/אויסדרוק</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>צוגאָב</translation>
    </message>
    <message>
        <source>Ajouter action</source>
        <translation>צוגעבן אַן אַקציע</translation>
    </message>
    <message>
        <source>Supprimer action</source>
        <translation>אַוועקנעמען די אַקציע</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>אַרויפֿרוקן</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>אַראָפּרוקן</translation>
    </message>
    <message>
        <source>Aperçu JSON ActionManager</source>
        <translation>ActionManager JSON פֿאָרויסבליק</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Enregistrer JSON</source>
        <translation>אָפּהיטן JSON</translation>
    </message>
    <message>
        <source>Export JSON</source>
        <translation>עקספּאָרטירן JSON</translation>
    </message>
    <message>
        <source>Écriture impossible: %1</source>
        <translation>קען ניט שרײַבן: %1</translation>
    </message>
    <message>
        <source>Ouvrir JSON</source>
        <translation>עפֿענען JSON</translation>
    </message>
    <message>
        <source>Import JSON</source>
        <translation>אימפּאָרטירן JSON</translation>
    </message>
    <message>
        <source>Fichier invalide: %1</source>
        <translation>אומגילטיקע טעקע: %1</translation>
    </message>
</context>
<context>
    <name>ActionLinker</name>
    <message>
        <source>Form</source>
        <translation>פֿאָרעם</translation>
    </message>
    <message>
        <source>Actions disponibles</source>
        <translation>פֿאַראַן אַקציעס</translation>
    </message>
    <message>
        <source>Cliquez une action puis appuyez sur un bouton.</source>
        <translation>קליקט אויף אַן אַקציע, דערנאָך דריקט אַ קנעפּל.</translation>
    </message>
    <message>
        <source>Aucune action</source>
        <translation>קיין אַקציע</translation>
    </message>
    <message>
        <source>Appuyez sur un bouton pour mapper &quot;%1&quot;.</source>
        <translation>דריקט אַ קנעפּל צו פֿאַרבינדן „%1“.</translation>
    </message>
    <message>
        <source>Mapping non enregistré : %1</source>
        <translation>מאַפּינג ניט געהיט: %1</translation>
    </message>
</context>
<context>
    <name>ActionStepRow</name>
    <message>
        <source>Monter</source>
        <translation>אַרויפֿרוקן</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>אַראָפּרוקן</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>אויסמעקן</translation>
    </message>
</context>
<context>
    <name>ActionTaskBlockWidget</name>
    <message>
        <source>Action</source>
        <translation>אַקציע</translation>
    </message>
    <message>
        <source>condition</source>
        <translation>באַדינג</translation>
    </message>
    <message>
        <source>when</source>
        <translation>ווען</translation>
    </message>
    <message>
        <source>Choisir une action</source>
        <translation>קלײַבט אויס אַן אַקציע</translation>
    </message>
    <message>
        <source>&lt;defaut&gt;</source>
        <translation>&lt;גרונטיק&gt;</translation>
    </message>
</context>
<context>
    <name>ActionToolBox</name>
    <message>
        <source>ActionToolBox</source>
        <translation>ActionToolBox</translation>
    </message>
</context>
<context>
    <name>AdminApprovalDialog</name>
    <message>
        <source>Confirmation administrateur</source>
        <translation>באַשטעטיקונג פֿון אַן אַדמיניסטראַטאָר</translation>
    </message>
    <message>
        <source>Un compte Dev ou Admin doit être confirmé par un administrateur.</source>
        <translation>אַ Dev־ אָדער Admin־חשבון מוז באַשטעטיקט ווערן פֿון אַן אַדמיניסטראַטאָר.</translation>
    </message>
    <message>
        <source>Pseudo administrateur</source>
        <translation>באַניצער־נאָמען פֿונעם אַדמיניסטראַטאָר</translation>
    </message>
    <message>
        <source>Mot de passe administrateur</source>
        <translation>פּאַראָל פֿונעם אַדמיניסטראַטאָר</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>באַשטעטיקן</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>אָפּזאָגן</translation>
    </message>
</context>
<context>
    <name>AlgoManagerTabs</name>
    <message>
        <source>%1 · %2/%3</source>
        <translation>%1 · %2/%3</translation>
    </message>
    <message>
        <source>Presets ▾</source>
        <translation>פֿאָרשטעלונגען ▾</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>עקספּאָרטירן</translation>
    </message>
    <message>
        <source>Enregistrer la configuration sur le device (%1)</source>
        <translation>אָפּהיטן די קאָנפֿיגוראַציע אויפֿן מכשיר (%1)</translation>
    </message>
    <message>
        <source>Enregistrer comme preset…</source>
        <translation>אָפּהיטן ווי אַ פֿאָרשטעלונג…</translation>
    </message>
    <message>
        <source>Recharger depuis le device</source>
        <translation>איבערלאָדן פֿונעם מכשיר</translation>
    </message>
    <message>
        <source>Supprimer…</source>
        <translation>אויסמעקן…</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des presets</source>
        <translation>עפֿענען דעם אָרדנער פֿון פֿאָרשטעלונגען</translation>
    </message>
    <message>
        <source>Nom du preset</source>
        <translation>נאָמען פֿון דער פֿאָרשטעלונג</translation>
    </message>
    <message>
        <source>Nom du preset:</source>
        <translation>נאָמען פֿון דער פֿאָרשטעלונג:</translation>
    </message>
    <message>
        <source>preset_%1</source>
        <translation>preset_%1</translation>
    </message>
    <message>
        <source>Remplacer ?</source>
        <translation>פֿאַרבײַטן?</translation>
    </message>
    <message>
        <source>Le preset « %1 » existe déjà.
Le remplacer ?</source>
        <translation>די פֿאָרשטעלונג „%1“ עקזיסטירט שוין.
פֿאַרבײַטן זי?</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le preset.</source>
        <translation>מע האָט ניט געקענט אָפּהיטן די פֿאָרשטעלונג.</translation>
    </message>
    <message>
        <source>Impossible de supprimer le preset.</source>
        <translation>מע האָט ניט געקענט אויסמעקן די פֿאָרשטעלונג.</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>טעות</translation>
    </message>
</context>
<context>
    <name>ApiSession</name>
    <message>
        <source>invalid login reply</source>
        <translation>אומגילטיקער ענטפֿער אויפֿן אַרײַנלאָגירן</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>Mise a jour automatique</source>
        <translation>אויטאָמאַטישע דערהײַנטיקונג</translation>
    </message>
    <message>
        <source>Connexion au boitier...</source>
        <translation>מע פֿאַרבינדט זיך מיט דער אײַנהייט...</translation>
    </message>
    <message>
        <source>Connexion en cours...</source>
        <translation>מע פֿאַרבינדט זיך...</translation>
    </message>
    <message>
        <source>Connexion echouee: %1</source>
        <translation>די פֿאַרבינדונג איז דורכגעפֿאַלן: %1</translation>
    </message>
    <message>
        <source>Session expiree.</source>
        <translation>די סעסיע איז אויסגעגאַנגען.</translation>
    </message>
    <message>
        <source>Aucun paquet disponible pour cette plateforme.</source>
        <translation>קיין פּעקל פֿאַר דער פּלאַטפֿאָרמע איז ניטאָ.</translation>
    </message>
    <message>
        <source>Paquet refuse: le manifeste ne donne pas son empreinte SHA-256.</source>
        <translation>דאָס פּעקל איז אָפּגעוואָרפֿן: דער מאַניפֿעסט גיט ניט זײַן SHA-256 תּמצית.</translation>
    </message>
    <message>
        <source>Telechargement du paquet...</source>
        <translation>מע לאָדט אַראָפּ דאָס פּעקל...</translation>
    </message>
    <message>
        <source>Impossible de creer %1</source>
        <translation>קען ניט שאַפֿן %1</translation>
    </message>
    <message>
        <source>Telechargement: %1/%2 Mo</source>
        <translation>אַראָפּלאָדן: %1/%2 MB</translation>
    </message>
    <message>
        <source>Telechargement echoue: %1</source>
        <translation>דאָס אַראָפּלאָדן איז דורכגעפֿאַלן: %1</translation>
    </message>
    <message>
        <source>le paquet depasse la taille annoncee par le manifeste (%1 octets)</source>
        <translation>דאָס פּעקל איז גרעסער ווי דער מאַניפֿעסט זאָגט אָן (%1 בײַטן)</translation>
    </message>
    <message>
        <source>Erreur d&apos;ecriture locale.</source>
        <translation>לאָקאַלער שרײַב־טעות.</translation>
    </message>
    <message>
        <source>%1 octets recus, le manifeste en annonce %2</source>
        <translation>%1 בײַטן באַקומען, דער מאַניפֿעסט זאָגט אָן %2</translation>
    </message>
    <message>
        <source>empreinte SHA-256 differente de celle du manifeste</source>
        <translation>די SHA-256 תּמצית איז אַנדערש ווי אין מאַניפֿעסט</translation>
    </message>
    <message>
        <source>Connexion non disponible.</source>
        <translation>קיין פֿאַרבינדונג איז ניט פֿאַראַן.</translation>
    </message>
    <message>
        <source>Televersement vers le boitier...</source>
        <translation>מע לאָדט אַרויף צו דער אײַנהייט...</translation>
    </message>
    <message>
        <source>Televersement: %1/%2 Mo</source>
        <translation>אַרויפֿלאָדן: %1/%2 MB</translation>
    </message>
    <message>
        <source>Televersement echoue: %1</source>
        <translation>דאָס אַרויפֿלאָדן איז דורכגעפֿאַלן: %1</translation>
    </message>
    <message>
        <source>Verification de signature...</source>
        <translation>מע קאָנטראָלירט די אונטערשריפֿט...</translation>
    </message>
    <message>
        <source>Signature invalide: %1</source>
        <translation>אומגילטיקע אונטערשריפֿט: %1</translation>
    </message>
    <message>
        <source>Installation en cours...</source>
        <translation>מע אינסטאַלירט...</translation>
    </message>
    <message>
        <source>Installation echouee.</source>
        <translation>די אינסטאַלאַציע איז דורכגעפֿאַלן.</translation>
    </message>
    <message>
        <source>Termine.</source>
        <translation>געענדיקט.</translation>
    </message>
    <message>
        <source>Update Ferrolt</source>
        <translation>דערהײַנטיקן Ferrolt</translation>
    </message>
    <message>
        <source>Boitier: %1</source>
        <translation>אײַנהייט: %1</translation>
    </message>
    <message>
        <source>Version cible: %1</source>
        <translation>ציל־ווערסיע: %1</translation>
    </message>
    <message>
        <source>PRET</source>
        <translation>גרייט</translation>
    </message>
    <message>
        <source>1  Connexion</source>
        <translation>1  פֿאַרבינדונג</translation>
    </message>
    <message>
        <source>2  Telechargement</source>
        <translation>2  אַראָפּלאָדן</translation>
    </message>
    <message>
        <source>3  Televersement</source>
        <translation>3  אַרויפֿלאָדן</translation>
    </message>
    <message>
        <source>4  Verification</source>
        <translation>4  קאָנטראָל</translation>
    </message>
    <message>
        <source>5  Installation</source>
        <translation>5  אינסטאַלאַציע</translation>
    </message>
    <message>
        <source>CONNEXION</source>
        <translation>פֿאַרבינדונג</translation>
    </message>
    <message>
        <source>INSTALLATION SUCCES</source>
        <translation>די אינסטאַלאַציע איז געלונגען</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>פֿאַרמאַכן</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>פֿאַרבינדן</translation>
    </message>
    <message>
        <source>TELECHARGEMENT</source>
        <translation>מע לאָדט אַראָפּ</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>אַראָפּלאָדן</translation>
    </message>
    <message>
        <source>TELEVERSEMENT</source>
        <translation>מע לאָדט אַרויף</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>אַרויפֿלאָדן</translation>
    </message>
    <message>
        <source>VERIFICATION</source>
        <translation>קאָנטראָל</translation>
    </message>
    <message>
        <source>VERIFY</source>
        <translation>קאָנטראָלירן</translation>
    </message>
    <message>
        <source>INSTALLATION</source>
        <translation>אינסטאַלאַציע</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>אינסטאַלירן</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>געענדיקט</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>טעות</translation>
    </message>
    <message>
        <source>aucune donnee recue pendant %1 s</source>
        <translation>קיין דאַטן באַקומען שוין %1 s</translation>
    </message>
    <message>
        <source>le paquet depasse %1 octets sans taille annoncee par le manifeste</source>
        <translation>דאָס פּעקל איז גרעסער ווי %1 בײַטן און דער מאַניפֿעסט גיט ניט קיין גרייס</translation>
    </message>
</context>
<context>
    <name>ByteSize</name>
    <message>
        <source>%1 o</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 Ko</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 Mo</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 Go</source>
        <translation>%1 GB</translation>
    </message>
</context>
<context>
    <name>ConfigWidget</name>
    <message>
        <source>Form</source>
        <translation>פֿאָרעם</translation>
    </message>
    <message>
        <source>Configuration Panel:</source>
        <translation>קאָנפֿיגוראַציע־טאַוול:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>עקספּאָרטירן</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Map Configuration</source>
        <translation>קאָנפֿיגוראַציע פֿון דער מאַפּע</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>פֿאָרעם</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Page_Name</source>
        <translation>Page_Name</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
</context>
<context>
    <name>Control</name>
    <message>
        <source>No camera found</source>
        <translation>קיין אַפּאַראַט ניט געפֿונען</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>פֿאָרעם</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>רעקאָרדירונג</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>פֿאָטאָ</translation>
    </message>
    <message>
        <source>No recording mode is enabled.
Enable Local or Ferrolt recording in Settings.</source>
        <translation>קיין רעקאָרדיר־מאָדוס איז ניט אַקטיווירט.
אַקטיווירט לאָקאַלע אָדער Ferrolt־רעקאָרדירונג אין די באַשטימונגען.</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>מעדיע</translation>
    </message>
    <message>
        <source>LATEST REMOTE</source>
        <translation>לעצטע ווײַטע</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>קיין מכשיר ניט אויסגעקליבן</translation>
    </message>
    <message>
        <source>go to media -&gt;</source>
        <translation>צו מעדיע -&gt;</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>אַראָפּלאָדן</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>אויסמעקן</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>דערפֿרישן</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>מע פֿאַרבינדט זיך...</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>דאָס אַרײַנלאָגירן איז דורכגעפֿאַלן: %1</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>די סעסיע איז אויסגעגאַנגען</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>טעות: %1</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>מע לאָדט...</translation>
    </message>
    <message>
        <source>No media found</source>
        <translation>קיין מעדיע ניט געפֿונען</translation>
    </message>
    <message>
        <source>Save Media</source>
        <translation>אָפּהיטן מעדיע</translation>
    </message>
    <message>
        <source>Delete selected media?</source>
        <translation>אויסמעקן די אויסגעקליבענע מעדיע?</translation>
    </message>
    <message>
        <source>The picture of the page could not be taken.</source>
        <translation>מע האָט ניט געקענט נעמען דאָס בילד פֿונעם בלאַט.</translation>
    </message>
    <message>
        <source>There is no video to record. Start the recording again once a camera shows a picture.</source>
        <translation>ס&apos;איז ניטאָ קיין ווידעאָ צו רעקאָרדירן. הייבט אָן ווידער רעקאָרדירן ווען אַן אַפּאַראַט ווײַזט אַ בילד.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created. Check that its disk is connected and writable, then try again.</source>
        <translation>מע קען ניט שאַפֿן דעם אָרדנער %1. קאָנטראָלירט אַז זײַן דיסק איז פֿאַרבונדן און מע קען אויף אים שרײַבן, און פּרוּווט נאָך אַ מאָל.</translation>
    </message>
    <message>
        <source>The video %1 shows no picture yet, so it is not recorded. Check that the camera is streaming, then start the recording again.</source>
        <translation>דער ווידעאָ %1 ווײַזט נאָך ניט קיין בילד, דערפֿאַר ווערט ער ניט רעקאָרדירט. קאָנטראָלירט אַז דער אַפּאַראַט שטראָמט, און הייבט אָן ווידער רעקאָרדירן.</translation>
    </message>
</context>
<context>
    <name>ControlCommandOverlay</name>
    <message>
        <source>Retour</source>
        <translation>צוריק</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>דרייען</translation>
    </message>
    <message>
        <source>EO</source>
        <translation>EO</translation>
    </message>
    <message>
        <source>total</source>
        <translation>סך־הכּל</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>Tx</translation>
    </message>
    <message>
        <source>Mo/s</source>
        <translation>MB/s</translation>
    </message>
    <message>
        <source>Rx</source>
        <translation>Rx</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>באַשטימונגען</translation>
    </message>
    <message>
        <source>Caméra infrarouge</source>
        <translation>אינפֿראַרויטער אַפּאַראַט</translation>
    </message>
    <message>
        <source>Incrustation</source>
        <translation>בילד אין בילד</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>דזשויסטיק</translation>
    </message>
    <message>
        <source>Carte</source>
        <translation>מאַפּע</translation>
    </message>
    <message>
        <source>Médias</source>
        <translation>מעדיע</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>כאַפּן</translation>
    </message>
</context>
<context>
    <name>ControlConfig</name>
    <message>
        <source>Form</source>
        <translation>פֿאָרעם</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Gimball</source>
        <translation>גימבאַל</translation>
    </message>
    <message>
        <source>Drift kill</source>
        <translation>אָפּשטעלן דאָס דריפֿטן</translation>
    </message>
    <message>
        <source>Forced</source>
        <translation>געצוווּנגען</translation>
    </message>
    <message>
        <source>Linked Zoom</source>
        <translation>פֿאַרבונדענער זום</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>לאַזער־טײַטל</translation>
    </message>
    <message>
        <source>Arm laser</source>
        <translation>גרייטן דעם לאַזער</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>שיסן</translation>
    </message>
    <message>
        <source>Laser Range Finder</source>
        <translation>לאַזער־ווײַטמעסער</translation>
    </message>
    <message>
        <source>Type mesurment</source>
        <translation>סאָרט מעסטונג</translation>
    </message>
    <message>
        <source>min</source>
        <translation>מין</translation>
    </message>
    <message>
        <source>max</source>
        <translation>מאַקס</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>באַשטימונגען פֿונעם אַפּאַראַט</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>פֿאָקוס</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Day cam</source>
        <translation>טאָג־אַפּאַראַט</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>מיט דער האַנט</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>אויטאָמאַטיש</translation>
    </message>
    <message>
        <source>On zoom changed</source>
        <translation>ווען דער זום בײַט זיך</translation>
    </message>
    <message>
        <source>Wide Dynamic</source>
        <translation>ברייטע דינאַמיק</translation>
    </message>
    <message>
        <source>Icr filter</source>
        <translation>ICR פֿילטער</translation>
    </message>
    <message>
        <source>Night Cam</source>
        <translation>נאַכט־אַפּאַראַט</translation>
    </message>
    <message>
        <source>NUC Type</source>
        <translation>NUC סאָרט</translation>
    </message>
    <message>
        <source>white hot</source>
        <translation>ווײַס הייס</translation>
    </message>
    <message>
        <source>Black hot</source>
        <translation>שוואַרץ הייס</translation>
    </message>
    <message>
        <source>Custum palette</source>
        <translation>אייגענע פּאַליטרע</translation>
    </message>
    <message>
        <source>Video Processing</source>
        <translation>ווידעאָ־באַאַרבעטונג</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>סטאַביליזאַציע</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>טאָג</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>נאַכט</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>סטילן</translation>
    </message>
    <message>
        <source>Navigation settings</source>
        <translation>נאַוויגאַציע־באַשטימונגען</translation>
    </message>
    <message>
        <source>Navigation mode: </source>
        <translation>נאַוויגאַציע־מאָדוס: </translation>
    </message>
    <message>
        <source>NavBox  </source>
        <translation>NavBox  </translation>
    </message>
    <message>
        <source>  Other</source>
        <translation>  אַנדערע</translation>
    </message>
    <message>
        <source>Laser Striker</source>
        <translation>לאַזער־באַלײַכטונג</translation>
    </message>
    <message>
        <source>Pulse code:</source>
        <translation>אימפּולס־קאָד:</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>גרייטן</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30s</translation>
    </message>
    <message>
        <source>+10s</source>
        <translation>+10s</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>שיסן</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>אָפּשטעלן</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>דזשויסטיק</translation>
    </message>
    <message>
        <source>Velocity pan</source>
        <translation>גיכקייט פֿון דרייען</translation>
    </message>
    <message>
        <source>Velocity tilt</source>
        <translation>גיכקייט פֿון בייגן</translation>
    </message>
    <message>
        <source>Reverse command</source>
        <translation>איבערקערן די קאָמאַנדע</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>נאָכגיין</translation>
    </message>
    <message>
        <source>BBox Width</source>
        <translation>ברייט פֿון BBox</translation>
    </message>
    <message>
        <source>BBox Height</source>
        <translation>הייך פֿון BBox</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>רעקאָרדירן</translation>
    </message>
    <message>
        <source>Localy</source>
        <translation>לאָקאַל</translation>
    </message>
    <message>
        <source>On Ferrolt</source>
        <translation>אויף Ferrolt</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>אָפּשטעלן</translation>
    </message>
    <message>
        <source>Nuc IR lens + Gimbal</source>
        <translation>NUC אינפֿראַרויטע לינדז + גימבאַל</translation>
    </message>
    <message>
        <source>Nuc IR lens</source>
        <translation>NUC אינפֿראַרויטע לינדז</translation>
    </message>
    <message>
        <source>Nuc Gimbal</source>
        <translation>NUC גימבאַל</translation>
    </message>
    <message>
        <source>off</source>
        <translation>אויס</translation>
    </message>
    <message>
        <source>Auto 1hz</source>
        <translation>אויטאָ 1 Hz</translation>
    </message>
    <message>
        <source>Auto 4hz</source>
        <translation>אויטאָ 4 Hz</translation>
    </message>
    <message>
        <source>Auto 10hz</source>
        <translation>אויטאָ 10 Hz</translation>
    </message>
    <message>
        <source>Auto 20hz</source>
        <translation>אויטאָ 20 Hz</translation>
    </message>
    <message>
        <source>Fire 15s</source>
        <translation>שיסן 15s</translation>
    </message>
    <message>
        <source>Fire 25s</source>
        <translation>שיסן 25s</translation>
    </message>
    <message>
        <source>Fire 35s</source>
        <translation>שיסן 35s</translation>
    </message>
    <message>
        <source>Fire 50s</source>
        <translation>שיסן 50s</translation>
    </message>
    <message>
        <source>The control settings could not be saved to %1. Free some disk space or make the file writable; the values stay in the controls and are saved at the next change.</source>
        <translation>מע האָט ניט געקענט אָפּהיטן די קאָנטראָל־באַשטימונגען אין %1. באַפֿרײַט אַ ביסל אָרט אויפֿן דיסק אָדער מאַכט די טעקע שרײַבלעך; די ווערטן בלײַבן אין די קאָנטראָלן און ווערן אָפּגעהיט בײַ דער קומעדיקער ענדערונג.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>באַשטימונגען</translation>
    </message>
</context>
<context>
    <name>DebugAndTuning</name>
    <message>
        <source>Form</source>
        <translation>פֿאָרעם</translation>
    </message>
</context>
<context>
    <name>DebugLogWindow</name>
    <message>
        <source>Choisir un fichier de log</source>
        <translation>קלײַבט אויס אַ לאָג־טעקע</translation>
    </message>
    <message>
        <source>Fichiers texte (*.txt);;Tous (*.*)</source>
        <translation>טעקסט־טעקעס (*.txt);;אַלע (*.*)</translation>
    </message>
    <message>
        <source>Console de debug - QLoggingCategory</source>
        <translation>דיבאַג־קאָנסאָל - QLoggingCategory</translation>
    </message>
    <message>
        <source>Filtrer les catégories...</source>
        <translation>פֿילטרירן די קאַטעגאָריעס...</translation>
    </message>
    <message>
        <source>Tout activer</source>
        <translation>אַקטיווירן אַלץ</translation>
    </message>
    <message>
        <source>Tout désactiver</source>
        <translation>דעאַקטיווירן אַלץ</translation>
    </message>
    <message>
        <source>Auto-scroll</source>
        <translation>אויטאָ־בלעטערן</translation>
    </message>
    <message>
        <source>Enregistrer dans un fichier</source>
        <translation>אָפּהיטן אין אַ טעקע</translation>
    </message>
    <message>
        <source>Chemin du fichier log</source>
        <translation>וועג צו דער לאָג־טעקע</translation>
    </message>
    <message>
        <source>Mo/session</source>
        <translation>MB/סעסיע</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>קאַטעגאָריע</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>אַקטיוו</translation>
    </message>
</context>
<context>
    <name>DeviceLinker</name>
    <message>
        <source>Port UDP utilise</source>
        <translation>UDP פּאָרט איז פֿאַרנומען</translation>
    </message>
    <message>
        <source>Le port UDP %1 est deja utilise par:
%2

Voulez-vous fermer ce(s) processus et reessayer ?</source>
        <translation>UDP פּאָרט %1 ווערט שוין באַניצט פֿון:
%2

ווילט איר פֿאַרמאַכן די פּראָצעסן און פּרוּוון נאָך אַ מאָל?</translation>
    </message>
</context>
<context>
    <name>DeviceRequestHandlers</name>
    <message>
        <source>Update</source>
        <translation>דערהײַנטיקן</translation>
    </message>
    <message>
        <source>No IP address found for the selected device.</source>
        <translation>קיין IP־אַדרעס ניט געפֿונען פֿאַרן אויסגעקליבענעם מכשיר.</translation>
    </message>
    <message>
        <source>Update manifest not available yet.</source>
        <translation>דער דערהײַנטיקונג־מאַניפֿעסט איז נאָך ניט פֿאַראַן.</translation>
    </message>
    <message>
        <source>No compatible update package found.</source>
        <translation>קיין פּאַסיק דערהײַנטיקונג־פּעקל ניט געפֿונען.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>קאָנפֿיגוראַציע</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>אָנשליסן זיך אין נעץ</translation>
    </message>
    <message>
        <source>The device address %1 is not an IPv4 address: its network cannot be joined.</source>
        <translation>דער אַדרעס פֿונעם מכשיר %1 איז ניט קיין IPv4 אַדרעס: מע קען זיך ניט אָנשליסן אין זײַן נעץ.</translation>
    </message>
    <message>
        <source>Ferrolt - Configuration</source>
        <translation>Ferrolt - קאָנפֿיגוראַציע</translation>
    </message>
</context>
<context>
    <name>DropArea</name>
    <message>
        <source>Supprimer ce fichier</source>
        <translation>אַוועקנעמען די טעקע</translation>
    </message>
</context>
<context>
    <name>FerroltConfig</name>
    <message>
        <source>Ferrolt</source>
        <translation>Ferrolt</translation>
    </message>
</context>
<context>
    <name>Gamepad::ActionToolBox</name>
    <message>
        <source>Action</source>
        <translation>אַקציע</translation>
    </message>
    <message>
        <source>&lt;par défaut&gt;</source>
        <translation>&lt;גרונטיק&gt;</translation>
    </message>
</context>
<context>
    <name>Gamepad::DeviceItemDelegate</name>
    <message>
        <source>&lt;Sans nom&gt;</source>
        <translation>&lt;אָן נאָמען&gt;</translation>
    </message>
    <message>
        <source>No controls</source>
        <translation>קיין קאָנטראָלן</translation>
    </message>
    <message>
        <source>Désélectionner</source>
        <translation>אָפּקלײַבן</translation>
    </message>
    <message>
        <source>Sélectionner</source>
        <translation>אויסקלײַבן</translation>
    </message>
    <message>
        <source>Configurer</source>
        <translation>קאָנפֿיגורירן</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>אַוועקנעמען</translation>
    </message>
    <message>
        <source>Interface: connecté</source>
        <translation>אינטערפֿייס: פֿאַרבונדן</translation>
    </message>
    <message>
        <source>Interface: connexion en cours</source>
        <translation>אינטערפֿייס: מע פֿאַרבינדט</translation>
    </message>
    <message>
        <source>Interface: déconnecté</source>
        <translation>אינטערפֿייס: אָפּגעבונדן</translation>
    </message>
</context>
<context>
    <name>GamepadDefinder</name>
    <message>
        <source>Form</source>
        <translation>פֿאָרעם</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Chargement</source>
        <translation>מע לאָדט</translation>
    </message>
    <message>
        <source>Impossible de charger la configuration : %1</source>
        <translation>מע קען ניט לאָדן די קאָנפֿיגוראַציע: %1</translation>
    </message>
    <message>
        <source>Format de configuration non reconnu.</source>
        <translation>דער פֿאָרמאַט פֿון דער קאָנפֿיגוראַציע איז ניט דערקענט.</translation>
    </message>
    <message>
        <source>Sauvegarde</source>
        <translation>אָפּהיטן</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>בילדער</translation>
    </message>
    <message>
        <source>Nouveau gamepad</source>
        <translation>נײַער שפּילקאָנטראָלער</translation>
    </message>
    <message>
        <source>Nom du gamepad :</source>
        <translation>נאָמען פֿונעם שפּילקאָנטראָלער:</translation>
    </message>
    <message>
        <source>Choisir l’image du gamepad</source>
        <translation>קלײַבט אויס דאָס בילד פֿונעם שפּילקאָנטראָלער</translation>
    </message>
    <message>
        <source>Association</source>
        <translation>פֿאַרבינדונג</translation>
    </message>
    <message>
        <source>Cette manette est déjà associée à un autre profil.</source>
        <translation>דער שפּילקאָנטראָלער איז שוין פֿאַרבונדן מיט אַן אַנדער פּראָפֿיל.</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>שאַפֿונג</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>איבערנאָמענען</translation>
    </message>
    <message>
        <source>Nouveau nom :</source>
        <translation>נײַער נאָמען:</translation>
    </message>
    <message>
        <source>Impossible d’écrire meta.json : %1</source>
        <translation>מע קען ניט שרײַבן meta.json: %1</translation>
    </message>
    <message>
        <source>Choisir une nouvelle image</source>
        <translation>קלײַבט אויס אַ נײַ בילד</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>בילד</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>פֿאַרטאָפּלען</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>אויסמעקן</translation>
    </message>
    <message>
        <source>Supprimer « %1 » ?</source>
        <translation>אויסמעקן „%1“?</translation>
    </message>
    <message>
        <source>Nouveau…</source>
        <translation>נײַ…</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>איבערנאָמענען…</translation>
    </message>
    <message>
        <source>Changer l’image…</source>
        <translation>בײַטן דאָס בילד…</translation>
    </message>
    <message>
        <source>Couverture complète</source>
        <translation>אַלץ פֿאַרבונדן</translation>
    </message>
    <message>
        <source>Toutes les manettes actuellement connectées sont déjà associées à des profils.</source>
        <translation>יעדער שפּילקאָנטראָלער וואָס איז איצט אָנגעשלאָסן איז שוין פֿאַרבונדן מיט אַ פּראָפֿיל.</translation>
    </message>
    <message>
        <source>« %1 » est déjà associé à un autre profil.</source>
        <translation>„%1“ איז שוין פֿאַרבונדן מיט אַן אַנדער פּראָפֿיל.</translation>
    </message>
    <message>
        <source>Association manette</source>
        <translation>פֿאַרבינדונג פֿונעם שפּילקאָנטראָלער</translation>
    </message>
    <message>
        <source>Toutes les manettes connectées sont déjà associées.
Vous pouvez créer un profil sans liaison et l’associer plus tard.</source>
        <translation>יעדער אָנגעשלאָסענער שפּילקאָנטראָלער איז שוין פֿאַרבונדן.
איר קענט שאַפֿן אַ פּראָפֿיל אָן אַ שפּילקאָנטראָלער און אים פֿאַרבינדן שפּעטער.</translation>
    </message>
    <message>
        <source>Choisir la manette à lier :</source>
        <translation>קלײַבט אויס דעם שפּילקאָנטראָלער צו פֿאַרבינדן:</translation>
    </message>
    <message>
        <source>Gâchette détectée</source>
        <translation>אַ צינגל איז דערקענט</translation>
    </message>
    <message>
        <source>Cette gâchette envoie un axe (%1) et un bouton (%2).
Que souhaitez-vous utiliser ?</source>
        <translation>דער צינגל שיקט אַן אַקס (%1) און אַ קנעפּל (%2).
וועלכן ווילט איר באַניצן?</translation>
    </message>
    <message>
        <source>Utiliser l’axe (%1)</source>
        <translation>באַניצן דעם אַקס (%1)</translation>
    </message>
    <message>
        <source>Utiliser le bouton (%1)</source>
        <translation>באַניצן דעם קנעפּל (%1)</translation>
    </message>
    <message>
        <source>Se souvenir pour « %1 »</source>
        <translation>געדענקען פֿאַר „%1“</translation>
    </message>
    <message>
        <source>Impossible d’écrire %1</source>
        <translation>מע קען ניט שרײַבן %1</translation>
    </message>
    <message>
        <source>Impossible d’écrire la configuration par défaut : %1</source>
        <translation>מע קען ניט שרײַבן די גרונטיקע קאָנפֿיגוראַציע: %1</translation>
    </message>
    <message>
        <source>Echec ecriture mapping : %1</source>
        <translation>דאָס שרײַבן פֿון דער צואָרדענונג איז דורכגעפֿאַלן: %1</translation>
    </message>
    <message>
        <source> (copie)</source>
        <translation> (קאָפּיע)</translation>
    </message>
    <message>
        <source>Impossible de copier la configuration.</source>
        <translation>מע קען ניט קאָפּירן די קאָנפֿיגוראַציע.</translation>
    </message>
    <message>
        <source>Echec copie mapping : %1</source>
        <translation>דאָס קאָפּירן פֿון דער צואָרדענונג איז דורכגעפֿאַלן: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde config : %1</source>
        <translation>דאָס אָפּהיטן פֿון דער קאָנפֿיגוראַציע איז דורכגעפֿאַלן: %1</translation>
    </message>
    <message>
        <source>Echec sauvegarde mapping : %1</source>
        <translation>דאָס אָפּהיטן פֿון דער צואָרדענונג איז דורכגעפֿאַלן: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde meta : %1</source>
        <translation>דאָס אָפּהיטן פֿון meta.json איז דורכגעפֿאַלן: %1</translation>
    </message>
    <message>
        <source>Écriture incomplète dans %1</source>
        <translation>ניט־פֿולשטענדיק געשריבן אין %1</translation>
    </message>
    <message>
        <source>Impossible d’ouvrir %1</source>
        <translation>מע קען ניט עפֿענען %1</translation>
    </message>
    <message>
        <source>pas un objet</source>
        <translation>ניט קיין אָביעקט</translation>
    </message>
    <message>
        <source>JSON invalide dans %1 (%2)</source>
        <translation>אומגילטיקער JSON אין %1 (%2)</translation>
    </message>
    <message>
        <source>Impossible de copier l’image %1 vers %2</source>
        <translation>מע קען ניט קאָפּירן דאָס בילד %1 צו %2</translation>
    </message>
    <message>
        <source>Échec écriture image %1 (%2)</source>
        <translation>דאָס שרײַבן פֿונעם בילד %1 איז דורכגעפֿאַלן (%2)</translation>
    </message>
    <message>
        <source>Image
absente</source>
        <translation>קיין
בילד</translation>
    </message>
    <message>
        <source>Overlay vide.</source>
        <translation>ליידיקע איבערשיכט.</translation>
    </message>
    <message>
        <source>Importer…</source>
        <translation>אימפּאָרטירן…</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>קאָפּירן</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>אַרײַנלייגן</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>עקספּאָרטירן…</translation>
    </message>
    <message>
        <source>Snapshot PNG…</source>
        <translation>PNG בילדל…</translation>
    </message>
    <message>
        <source>Snapshots PNG (tous)</source>
        <translation>PNG בילדלעך (אַלע)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>אימפּאָרטירן</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>עקספּאָרטירן</translation>
    </message>
    <message>
        <source>Ce profil est associé à une manette. Le copier/coller n’est disponible que pour les profils non liés.</source>
        <translation>דער פּראָפֿיל איז צוגעבונדן צו אַ שפּילקאָנטראָלער. קאָפּירן און אַרײַנלייגן זײַנען נאָר פֿאַראַן פֿאַר ניט צוגעבונדענע פּראָפֿילן.</translation>
    </message>
    <message>
        <source>Exporter le gamepad</source>
        <translation>עקספּאָרטירן דעם שפּילקאָנטראָלער</translation>
    </message>
    <message>
        <source>Configuration Talvek (*.talvek.json)</source>
        <translation>Talvek קאָנפֿיגוראַציע (*.talvek.json)</translation>
    </message>
    <message>
        <source>Échec export : %1</source>
        <translation>דאָס עקספּאָרטירן איז דורכגעפֿאַלן: %1</translation>
    </message>
    <message>
        <source>Importer un gamepad</source>
        <translation>אימפּאָרטירן אַ שפּילקאָנטראָלער</translation>
    </message>
    <message>
        <source>Configuration Talvek (*.talvek.json);;JSON (*.json)</source>
        <translation>Talvek קאָנפֿיגוראַציע (*.talvek.json);;JSON (*.json)</translation>
    </message>
    <message>
        <source>fichier trop volumineux</source>
        <translation>די טעקע איז צו גרויס</translation>
    </message>
    <message>
        <source>Ce fichier est lié à une manette. Le coller/importe n’est autorisé que pour des profils non liés.</source>
        <translation>די טעקע איז צוגעבונדן צו אַ שפּילקאָנטראָלער. אַרײַנלייגן און אימפּאָרטירן זײַנען נאָר דערלויבט פֿאַר ניט צוגעבונדענע פּראָפֿילן.</translation>
    </message>
    <message>
        <source>Impossible d’importer ce fichier.</source>
        <translation>מע קען ניט אימפּאָרטירן די טעקע.</translation>
    </message>
    <message>
        <source>Ce profil est associé à « %1 ». Le copier/coller est réservé aux profils non liés.</source>
        <translation>דער פּראָפֿיל איז צוגעבונדן צו „%1“. קאָפּירן און אַרײַנלייגן זײַנען נאָר פֿאַר ניט צוגעבונדענע פּראָפֿילן.</translation>
    </message>
    <message>
        <source>Le presse‑papier ne contient pas de configuration Talvek valide.</source>
        <translation>אין קלעמברעט איז ניטאָ קיין גילטיקע Talvek קאָנפֿיגוראַציע.</translation>
    </message>
    <message>
        <source>Aucune configuration Talvek trouvée dans le presse‑papier.</source>
        <translation>קיין Talvek קאָנפֿיגוראַציע ניט געפֿונען אין קלעמברעט.</translation>
    </message>
    <message>
        <source>Ce profil est lié à une manette. Le coller n’est autorisé que pour des profils non liés.</source>
        <translation>דער פּראָפֿיל איז צוגעבונדן צו אַ שפּילקאָנטראָלער. אַרײַנלייגן איז נאָר דערלויבט פֿאַר ניט צוגעבונדענע פּראָפֿילן.</translation>
    </message>
    <message>
        <source>Impossible de créer le gamepad à partir des données.</source>
        <translation>מע קען ניט שאַפֿן דעם שפּילקאָנטראָלער פֿון די דאַטן.</translation>
    </message>
    <message>
        <source>Exporter snapshot PNG</source>
        <translation>עקספּאָרטירן אַ PNG בילדל</translation>
    </message>
    <message>
        <source>Images PNG (*.png)</source>
        <translation>PNG בילדער (*.png)</translation>
    </message>
    <message>
        <source>Snapshot PNG</source>
        <translation>PNG בילדל</translation>
    </message>
    <message>
        <source>Impossible de générer le snapshot : %1</source>
        <translation>מע קען ניט מאַכן דאָס בילדל: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde PNG : %1</source>
        <translation>דאָס אָפּהיטן פֿונעם PNG איז דורכגעפֿאַלן: %1</translation>
    </message>
    <message>
        <source>Dossier de sortie vide.</source>
        <translation>ליידיקער אַרויסגאַנג־אָרדנער.</translation>
    </message>
    <message>
        <source>Impossible de sauvegarder la configuration en cours.</source>
        <translation>מע קען ניט אָפּהיטן די איצטיקע קאָנפֿיגוראַציע.</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier : %1</source>
        <translation>מע קען ניט שאַפֿן דעם אָרדנער: %1</translation>
    </message>
    <message>
        <source>Choisir un dossier pour les snapshots</source>
        <translation>קלײַבט אויס אַן אָרדנער פֿאַר די בילדלעך</translation>
    </message>
    <message>
        <source>Snapshots PNG</source>
        <translation>PNG בילדלעך</translation>
    </message>
    <message>
        <source>Impossible de générer les snapshots.</source>
        <translation>מע קען ניט מאַכן די בילדלעך.</translation>
    </message>
    <message>
        <source>Snapshots générés : %1
Erreurs :
%2</source>
        <translation>געמאַכטע בילדלעך: %1
טעותים:
%2</translation>
    </message>
    <message>
        <source>Snapshots générés : %1</source>
        <translation>געמאַכטע בילדלעך: %1</translation>
    </message>
    <message>
        <source>Données presse‑papier invalides (%1)</source>
        <translation>אומגילטיקע דאַטן אין קלעמברעט (%1)</translation>
    </message>
    <message>
        <source>trop volumineuses</source>
        <translation>צו גרויס</translation>
    </message>
    <message>
        <source>Type inattendu dans le presse‑papier.</source>
        <translation>אומגעריכטער סאָרט אין קלעמברעט.</translation>
    </message>
    <message>
        <source>Gamepad importé</source>
        <translation>אימפּאָרטירטער שפּילקאָנטראָלער</translation>
    </message>
    <message>
        <source>Échec sauvegarde PNG</source>
        <translation>דאָס אָפּהיטן פֿונעם PNG איז דורכגעפֿאַלן</translation>
    </message>
    <message>
        <source>Échec écriture image : %1</source>
        <translation>דאָס שרײַבן פֿונעם בילד איז דורכגעפֿאַלן: %1</translation>
    </message>
    <message>
        <source>Échec écriture overlay.json : %1</source>
        <translation>דאָס שרײַבן פֿון overlay.json איז דורכגעפֿאַלן: %1</translation>
    </message>
    <message>
        <source>Échec écriture meta.json : %1</source>
        <translation>דאָס שרײַבן פֿון meta.json איז דורכגעפֿאַלן: %1</translation>
    </message>
</context>
<context>
    <name>GeoCoder</name>
    <message>
        <source>Adresse introuvable</source>
        <translation>דער אַדרעס איז ניט געפֿונען</translation>
    </message>
</context>
<context>
    <name>HandsetComPlugin</name>
    <message>
        <source>Gamepad</source>
        <translation>שפּילקאָנטראָלער</translation>
    </message>
</context>
<context>
    <name>HardRecording</name>
    <message>
        <source>Le disque est plein : l&apos;enregistrement %1 s&apos;est arrêté.</source>
        <translation>דער דיסק איז פֿול: די רעקאָרדירונג %1 האָט זיך אָפּגעשטעלט.</translation>
    </message>
    <message>
        <source>L&apos;enregistrement %1 s&apos;est arrêté : %2</source>
        <translation>די רעקאָרדירונג %1 האָט זיך אָפּגעשטעלט: %2</translation>
    </message>
</context>
<context>
    <name>InstanceGuard</name>
    <message>
        <source>Le verrou qui garantit une seule instance du programme ne peut pas y être créé.
Démarrage annulé.</source>
        <translation>דער שלאָס וואָס האַלט די פּראָגראַם אין איין עקזעמפּלאַר קען דאָרט ניט געשאַפֿן ווערן.
דער אָנהייב איז אָפּגעזאָגט.</translation>
    </message>
    <message>
        <source>%1 déjà en cours</source>
        <translation>%1 לויפֿט שוין</translation>
    </message>
    <message>
        <source>Une autre instance de %1 est en cours d&apos;exécution.
Voulez-vous la fermer et démarrer cette instance ?</source>
        <translation>אַן אַנדער עקזעמפּלאַר פֿון %1 לויפֿט.
ווילט איר אים פֿאַרמאַכן און אָנהייבן דעם דאָזיקן עקזעמפּלאַר?</translation>
    </message>
    <message>
        <source>Impossible de fermer l&apos;autre instance.
Démarrage annulé.</source>
        <translation>מע קען ניט פֿאַרמאַכן דעם אַנדערן עקזעמפּלאַר.
דער אָנהייב איז אָפּגעזאָגט.</translation>
    </message>
</context>
<context>
    <name>InteractiveOverlay</name>
    <message>
        <source>Action</source>
        <translation>אַקציע</translation>
    </message>
    <message>
        <source>Ajouter une pastille ici</source>
        <translation>צוגעבן דאָ אַ צייכן</translation>
    </message>
    <message>
        <source>Charger fonctions (ref)...</source>
        <translation>לאָדן פֿונקציעס (ref)...</translation>
    </message>
    <message>
        <source>Exporter mapping JSON...</source>
        <translation>עקספּאָרטירן די צואָרדענונג JSON...</translation>
    </message>
    <message>
        <source>Charger fonctions (ref)</source>
        <translation>לאָדן פֿונקציעס (ref)</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>פֿונקציעס</translation>
    </message>
    <message>
        <source>No &apos;ref&apos; array found in %1</source>
        <translation>קיין &apos;ref&apos; מאַסיוו ניט געפֿונען אין %1</translation>
    </message>
    <message>
        <source>Loaded %1 functions</source>
        <translation>%1 פֿונקציעס געלאָדן</translation>
    </message>
    <message>
        <source>Exporter mapping JSON</source>
        <translation>עקספּאָרטירן די צואָרדענונג JSON</translation>
    </message>
    <message>
        <source>Exporter mapping</source>
        <translation>עקספּאָרטירן די צואָרדענונג</translation>
    </message>
    <message>
        <source>%1 could not be read: it is kept as %2.</source>
        <translation>מע האָט ניט געקענט לייענען %1: עס ווערט אָפּגעהיט ווי %2.</translation>
    </message>
    <message>
        <source>Mapping exported to %1</source>
        <translation>די צואָרדענונג איז עקספּאָרטירט צו %1</translation>
    </message>
</context>
<context>
    <name>JsonSchemaForm</name>
    <message>
        <source>Nouvelle clé…</source>
        <translation>נײַער שליסל…</translation>
    </message>
    <message>
        <source>Valeur (JSON)…</source>
        <translation>ווערט (JSON)…</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>צוגעבן</translation>
    </message>
    <message>
        <source>Propriété libre</source>
        <translation>פֿרײַע אייגנשאַפֿט</translation>
    </message>
    <message>
        <source>Nouvelle entrée</source>
        <translation>נײַער אַרײַנטראָג</translation>
    </message>
    <message>
        <source>Clé : %1</source>
        <translation>שליסל: %1</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>אויסמעקן</translation>
    </message>
    <message>
        <source>Élément %1</source>
        <translation>עלעמענט %1</translation>
    </message>
</context>
<context>
    <name>LinkerDeviceModel</name>
    <message>
        <source>Liste des équipements</source>
        <translation>רשימה פֿון מכשירים</translation>
    </message>
    <message>
        <source>Le fichier des équipements %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</source>
        <translation>די מכשירים־טעקע %1 איז ניט לייענבאַר: זי איז אָפּגעלייגט ווי %2, און די רשימה הייבט זיך אָן ליידיק.</translation>
    </message>
    <message>
        <source>Le fichier des équipements %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</source>
        <translation>די מכשירים־טעקע %1 איז ניט לייענבאַר און מע האָט זי ניט געקענט אָפּלייגן: די רשימה הייבט זיך אָן ליידיק.</translation>
    </message>
    <message>
        <source>le dossier %1 ne peut être créé.</source>
        <translation>מע קען ניט שאַפֿן דעם אָרדנער %1.</translation>
    </message>
    <message>
        <source>La liste des équipements n&apos;a pas pu être enregistrée : %1

Tant qu&apos;elle ne peut pas l&apos;être, ses changements (équipements supprimés, noms, sélection) seront perdus à la fermeture.</source>
        <translation>מע האָט ניט געקענט אָפּהיטן די רשימה פֿון מכשירים: %1

כּל־זמן מע קען זי ניט אָפּהיטן, גייען פֿאַרלוירן אירע ענדערונגען (אַוועקגענומענע מכשירים, נעמען, אויסקלײַבונג) ווען די פּראָגראַם פֿאַרמאַכט זיך.</translation>
    </message>
    <message>
        <source>Liste des manettes</source>
        <translation>רשימה פֿון שפּילקאָנטראָלערס</translation>
    </message>
    <message>
        <source>Le fichier des manettes %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</source>
        <translation>די שפּילקאָנטראָלער־טעקע %1 קען ניט געלייענט ווערן: זי איז אָפּגעלייגט ווי %2, און די רשימה הייבט זיך אָן ליידיק.</translation>
    </message>
    <message>
        <source>Le fichier des manettes %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</source>
        <translation>די שפּילקאָנטראָלער־טעקע %1 קען ניט געלייענט ווערן און מע האָט זי ניט געקענט אָפּלייגן: די רשימה הייבט זיך אָן ליידיק.</translation>
    </message>
</context>
<context>
    <name>ListWidgetWidget</name>
    <message>
        <source>Ajouter une ligne</source>
        <translation>צוגעבן אַ שורה</translation>
    </message>
    <message>
        <source>Supprimer la sélection</source>
        <translation>אַוועקנעמען די אויסקלײַבונג</translation>
    </message>
    <message>
        <source>Nouvelle entrée</source>
        <translation>נײַער אַרײַנטראָג</translation>
    </message>
    <message>
        <source>Libellé :</source>
        <translation>באַצייכענונג:</translation>
    </message>
</context>
<context>
    <name>LockProblem</name>
    <message>
        <source>Le dossier %1 est en lecture seule.</source>
        <translation>דער אָרדנער %1 איז נאָר צום לייענען.</translation>
    </message>
    <message>
        <source>Accès refusé au dossier %1.</source>
        <translation>דער צוטריט צום אָרדנער %1 איז אָפּגעזאָגט.</translation>
    </message>
    <message>
        <source>Le disque du dossier %1 est plein.</source>
        <translation>דער דיסק פֿונעם אָרדנער %1 איז פֿול.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être créé.</source>
        <translation>מע האָט ניט געקענט שאַפֿן די טעקע %1.</translation>
    </message>
</context>
<context>
    <name>LoginMenu</name>
    <message>
        <source>Form</source>
        <translation>פֿאָרעם</translation>
    </message>
    <message>
        <source>SignIn</source>
        <translation>רעגיסטרירן זיך</translation>
    </message>
    <message>
        <source>LogIn</source>
        <translation>אַרײַנלאָגירן</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Basculer plein écran</source>
        <translation>איבערבײַטן פֿולן עקראַן</translation>
    </message>
</context>
<context>
    <name>ManetteConfigurationWidget</name>
    <message>
        <source>Gamepad</source>
        <translation>שפּילקאָנטראָלער</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>קאָנפֿיגוראַציע</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>צואָרדענונג</translation>
    </message>
    <message>
        <source>Action designer</source>
        <translation>אַקציע־דיזײַנער</translation>
    </message>
</context>
<context>
    <name>MapCatalogPage</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Cartes (Map)</source>
        <translation>מאַפּעס</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>נאָמען</translation>
    </message>
    <message>
        <source>Lien URL</source>
        <translation>URL לינק</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>נײַ</translation>
    </message>
    <message>
        <source>Ajouter / Mettre à jour</source>
        <translation>צוגעבן / דערהײַנטיקן</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>אויסמעקן</translation>
    </message>
    <message>
        <source>Zones hors-ligne</source>
        <translation>אָפֿליין־זאָנעס</translation>
    </message>
    <message>
        <source>Carte / Zone</source>
        <translation>מאַפּע / זאָנע</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>זום</translation>
    </message>
    <message>
        <source>Tuiles</source>
        <translation>קאַכלען</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>גרייס</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>דערפֿרישן</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>עקספּאָרטירן</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>זאָנע %1</translation>
    </message>
</context>
<context>
    <name>MapConfig</name>
    <message>
        <source>Zones off-ligne</source>
        <translation>אָפֿליין־זאָנעס</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>פֿאָרעם</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Import offline map</source>
        <translation>אימפּאָרטירן אַן אָפֿליין־מאַפּע</translation>
    </message>
    <message>
        <source>Zoom %1  ·  %2 zone(s)  ·  %3</source>
        <translation>זום %1  ·  %2 זאָנע(ס)  ·  %3</translation>
    </message>
    <message>
        <source>Carte inconnue</source>
        <translation>אומבאַקאַנטע מאַפּע</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>זום %1</translation>
    </message>
    <message>
        <source>X %1-%2  ·  Y %3-%4  ·  Zoom %5</source>
        <translation>X %1-%2  ·  Y %3-%4  ·  זום %5</translation>
    </message>
    <message>
        <source>Zones offline (%1) - %2 tuiles - %3</source>
        <translation>אָפֿליין־זאָנעס (%1) - %2 קאַכלען - %3</translation>
    </message>
    <message>
        <source>Supprimer la selection</source>
        <translation>אויסמעקן די אויסקלײַבונג</translation>
    </message>
    <message>
        <source>Exporter en .pirrak</source>
        <translation>עקספּאָרטירן ווי .pirrak</translation>
    </message>
    <message>
        <source>Importer un .pirrak</source>
        <translation>אימפּאָרטירן אַ .pirrak</translation>
    </message>
    <message>
        <source>Supprimer toutes les zones z%1</source>
        <translation>אויסמעקן אַלע זאָנעס z%1</translation>
    </message>
    <message>
        <source>Exporter zones en .pirrak</source>
        <translation>עקספּאָרטירן די זאָנעס ווי .pirrak</translation>
    </message>
    <message>
        <source>Échec de l&apos;export .pirrak</source>
        <translation>דאָס .pirrak עקספּאָרטירן איז דורכגעפֿאַלן</translation>
    </message>
    <message>
        <source>Importer des zones .pirrak</source>
        <translation>אימפּאָרטירן .pirrak זאָנעס</translation>
    </message>
    <message>
        <source>Aucune zone importée</source>
        <translation>קיין זאָנע ניט אימפּאָרטירט</translation>
    </message>
    <message>
        <source>Fichier Pirrak (*.pirrak)</source>
        <translation>Pirrak טעקע (*.pirrak)</translation>
    </message>
    <message>
        <source>Export .pirrak : téléchargement des tuiles manquantes...</source>
        <translation>.pirrak עקספּאָרט: מע לאָדט אַראָפּ די פֿעלנדיקע קאַכלען...</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>אָפּזאָגן</translation>
    </message>
</context>
<context>
    <name>MapZoneCard</name>
    <message>
        <source>Carte #%1</source>
        <translation>מאַפּע #%1</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>זום %1</translation>
    </message>
    <message>
        <source>Tuiles : %1</source>
        <translation>קאַכלען: %1</translation>
    </message>
    <message>
        <source>Élévation : 0</source>
        <translation>הייך: 0</translation>
    </message>
    <message>
        <source>Élévation : %1</source>
        <translation>הייך: %1</translation>
    </message>
    <message>
        <source>Taille : %1</source>
        <translation>גרייס: %1</translation>
    </message>
</context>
<context>
    <name>MediaExplorerWidget</name>
    <message>
        <source>Download</source>
        <translation>אַראָפּלאָדן</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>אָפּזאָגן</translation>
    </message>
    <message>
        <source>Téléchargement terminé.</source>
        <translation>דאָס אַראָפּלאָדן איז פֿאַרענדיקט.</translation>
    </message>
    <message>
        <source>Downloading %1 (%2/%3)</source>
        <translation>מע לאָדט אַראָפּ %1 (%2/%3)</translation>
    </message>
    <message>
        <source>Cannot write to %1.</source>
        <translation>מע קען ניט שרײַבן אין %1.</translation>
    </message>
    <message>
        <source>Download failed to start.</source>
        <translation>דאָס אַראָפּלאָדן האָט זיך ניט געקענט אָנהייבן.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>דאָס אַראָפּלאָדן איז דורכגעפֿאַלן: %1</translation>
    </message>
    <message>
        <source>Télécharger</source>
        <translation>אַראָפּלאָדן</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>איבערנאָמענען</translation>
    </message>
    <message>
        <source>Terminé.</source>
        <translation>געענדיקט.</translation>
    </message>
    <message>
        <source>Import terminé.</source>
        <translation>דאָס אַרויפֿלאָדן איז פֿאַרענדיקט.</translation>
    </message>
    <message>
        <source>MEDIA EXPLORER</source>
        <translation>מעדיע־בלעטערער</translation>
    </message>
    <message>
        <source>REMOTE STORAGE</source>
        <translation>ווײַטער שפּייכלער</translation>
    </message>
    <message>
        <source>REMOTE</source>
        <translation>ווײַט</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>קאָפּירן</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>אַרײַנלייגן</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>אויסמעקן</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>דערפֿרישן</translation>
    </message>
    <message>
        <source>Chemin distant…</source>
        <translation>ווײַטער וועג…</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>נאָמען</translation>
    </message>
    <message>
        <source>Modifié le</source>
        <translation>געענדערט</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>סאָרט</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>גרייס</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>אָרדנער</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>מעדיע</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>טעקע</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments ?</source>
        <translation>ווילט איר טאַקע אויסמעקן די עלעמענטן?</translation>
    </message>
    <message>
        <source>Nouveau nom :</source>
        <translation>נײַער נאָמען:</translation>
    </message>
    <message>
        <source>Save Media</source>
        <translation>אָפּהיטן מעדיע</translation>
    </message>
    <message>
        <source>Select download folder</source>
        <translation>קלײַבט אויס דעם אַראָפּלאָד־אָרדנער</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>אָפּהיטן ווי</translation>
    </message>
</context>
<context>
    <name>MediaPageWidget</name>
    <message>
        <source>No device selected</source>
        <translation>קיין מכשיר ניט אויסגעקליבן</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>מע פֿאַרבינדט זיך...</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>דאָס אַרײַנלאָגירן איז דורכגעפֿאַלן: %1</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>די סעסיע איז אויסגעגאַנגען</translation>
    </message>
</context>
<context>
    <name>MediaService</name>
    <message>
        <source>le fichier temporaire ne peut être créé : %1</source>
        <translation>מע קען ניט שאַפֿן די צײַטווײַליקע טעקע: %1</translation>
    </message>
    <message>
        <source>le fichier temporaire ne peut être écrit : %1</source>
        <translation>מע קען ניט שרײַבן די צײַטווײַליקע טעקע: %1</translation>
    </message>
    <message>
        <source>aucun téléchargement dans %1</source>
        <translation>קיין אַראָפּלאָד אין %1</translation>
    </message>
</context>
<context>
    <name>NetworkJoinDialog</name>
    <message>
        <source>Network Join - %1</source>
        <translation>אָנשליסן זיך אין נעץ - %1</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>אָנשליסן זיך אין נעץ</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>מכשיר: %1</translation>
    </message>
    <message>
        <source>Interface: &lt;unknown&gt;</source>
        <translation>אינטערפֿייס: &lt;אומבאַקאַנט&gt;</translation>
    </message>
    <message>
        <source>Interface: %1</source>
        <translation>אינטערפֿייס: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>אָפּזאָגן</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>אָנווענדן</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>דורכגעפֿאַלן: %1</translation>
    </message>
    <message>
        <source>no network interface is named %1.</source>
        <translation>קיין נעץ־אינטערפֿייס הייסט ניט %1.</translation>
    </message>
    <message>
        <source>Failed to request elevation.</source>
        <translation>די בקשה פֿאַר העכערע רעכט איז דורכגעפֿאַלן.</translation>
    </message>
    <message>
        <source>Failed to start the network tool.</source>
        <translation>דער נעץ־געצײַג האָט זיך ניט געקענט אָנהייבן.</translation>
    </message>
</context>
<context>
    <name>OnboardAccountBar</name>
    <message>
        <source>Compte du calculateur de bord :</source>
        <translation>חשבון פֿונעם באָרט־קאָמפּיוטער:</translation>
    </message>
    <message>
        <source>E-mail de l’API</source>
        <translation>API בליצפּאָסט</translation>
    </message>
    <message>
        <source>Mot de passe de l’API</source>
        <translation>API פּאַראָל</translation>
    </message>
    <message>
        <source>Mot de passe sudo</source>
        <translation>sudo פּאַראָל</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>פֿאַרבינדן</translation>
    </message>
    <message>
        <source>Connexion…</source>
        <translation>מע פֿאַרבינדט זיך…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>פֿאַרבונדן</translation>
    </message>
    <message>
        <source>Connexion refusée : saisissez l’e-mail et le mot de passe de l’API du calculateur de bord</source>
        <translation>דאָס אַרײַנלאָגירן איז אָפּגעוואָרפֿן: גיט אַרײַן די API בליצפּאָסט און פּאַראָל פֿונעם באָרט־קאָמפּיוטער</translation>
    </message>
    <message>
        <source>Connexion refusée : vérifiez l’e-mail et le mot de passe de l’API (%1)</source>
        <translation>דאָס אַרײַנלאָגירן איז אָפּגעוואָרפֿן: קאָנטראָלירט די API בליצפּאָסט און פּאַראָל (%1)</translation>
    </message>
    <message>
        <source>Pas de réponse du calculateur de bord : vérifiez son adresse et le réseau (%1)</source>
        <translation>קיין ענטפֿער פֿונעם באָרט־קאָמפּיוטער: קאָנטראָלירט זײַן אַדרעס און די נעץ (%1)</translation>
    </message>
    <message>
        <source>Session expirée : reconnexion…</source>
        <translation>די סעסיע איז אויסגעגאַנגען: מע פֿאַרבינדט זיך ווידער…</translation>
    </message>
</context>
<context>
    <name>OsdOverlayConfiguration</name>
    <message>
        <source>Chargement de l&apos;éditeur…</source>
        <translation>מע לאָדט דעם רעדאַקטאָר…</translation>
    </message>
</context>
<context>
    <name>PackageUpdateWidget</name>
    <message>
        <source>Form</source>
        <translation>פֿאָרעם</translation>
    </message>
    <message>
        <source>Package:</source>
        <translation>פּעקל:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>ווערסיע:</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>ענדערונגען</translation>
    </message>
    <message>
        <source>System Informations:</source>
        <translation>סיסטעם־אינפֿאָרמאַציע:</translation>
    </message>
    <message>
        <source>Installer Informations</source>
        <translation>אינפֿאָרמאַציע פֿונעם אינסטאַלירער</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>דערהײַנטיקן</translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation>אונטערשריפֿט:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>קיינע</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>לאָדן</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>סטאַטוס:</translation>
    </message>
    <message>
        <source>Connexion en cours…</source>
        <translation>מע פֿאַרבינדט זיך…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>פֿאַרבונדן</translation>
    </message>
    <message>
        <source>Déconnecté</source>
        <translation>אָפּגעבונדן</translation>
    </message>
    <message>
        <source>Sélectionner le paquet .deb</source>
        <translation>קלײַבט אויס דאָס .deb פּעקל</translation>
    </message>
    <message>
        <source>Nom de fichier invalide</source>
        <translation>אומגילטיקער טעקע־נאָמען</translation>
    </message>
    <message>
        <source>Le nom du fichier .deb ne doit pas contenir d&apos;espace.
Veuillez le renommer puis reessayer.</source>
        <translation>דער נאָמען פֿון דער .deb טעקע טאָר ניט האָבן קיין אָפּשטאַנד.
ביטע בײַט דעם נאָמען און פּרוּווט נאָך אַ מאָל.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>אָפּזאָגן</translation>
    </message>
    <message>
        <source>Téléversement du paquet…</source>
        <translation>מע לאָדט אַרויף דאָס פּעקל…</translation>
    </message>
    <message>
        <source>✅ Téléversement terminé</source>
        <translation>✅ דאָס אַרויפֿלאָדן איז פֿאַרענדיקט</translation>
    </message>
    <message>
        <source>❌ %1</source>
        <translation>❌ %1</translation>
    </message>
    <message>
        <source>Valide</source>
        <translation>גילטיק</translation>
    </message>
    <message>
        <source>KO</source>
        <translation>ניט גוט</translation>
    </message>
    <message>
        <source>🛈 Mise à jour disponible</source>
        <translation>🛈 אַ דערהײַנטיקונג איז פֿאַראַן</translation>
    </message>
    <message>
        <source>✔️ Déjà à jour</source>
        <translation>✔️ שוין דערהײַנטיקט</translation>
    </message>
    <message>
        <source>Installation en cours...</source>
        <translation>מע אינסטאַלירט...</translation>
    </message>
    <message>
        <source>✅ Installation réussie</source>
        <translation>✅ די אינסטאַלאַציע איז געלונגען</translation>
    </message>
    <message>
        <source>❌ Échec de l’installation</source>
        <translation>❌ די אינסטאַלאַציע איז דורכגעפֿאַלן</translation>
    </message>
    <message>
        <source>Reconnexion…</source>
        <translation>מע פֿאַרבינדט זיך ווידער…</translation>
    </message>
    <message>
        <source>Session expirée</source>
        <translation>די סעסיע איז אויסגעגאַנגען</translation>
    </message>
    <message>
        <source>Connexion refusée: %1</source>
        <translation>דאָס אַרײַנלאָגירן איז אָפּגעוואָרפֿן: %1</translation>
    </message>
</context>
<context>
    <name>PackageUpdater</name>
    <message>
        <source>Un téléversement est déjà en cours</source>
        <translation>אַן אַרויפֿלאָד גייט שוין</translation>
    </message>
    <message>
        <source>Le téléversement n’a pas pu démarrer</source>
        <translation>דאָס אַרויפֿלאָדן האָט זיך ניט געקענט אָנהייבן</translation>
    </message>
    <message>
        <source>Annulé</source>
        <translation>אָפּגעזאָגט</translation>
    </message>
    <message>
        <source>La signature de l’installateur est incorrecte — installation interrompue.</source>
        <translation>די אונטערשריפֿט פֿונעם אינסטאַלירער איז ניט ריכטיק — די אינסטאַלאַציע איז אָפּגעבראָכן.</translation>
    </message>
    <message>
        <source>Phrase magique incorrecte — installation interrompue.</source>
        <translation>ניט ריכטיקער כּישוף־זאַץ — די אינסטאַלאַציע איז אָפּגעבראָכן.</translation>
    </message>
    <message>
        <source>Signature invalide</source>
        <translation>אומגילטיקע אונטערשריפֿט</translation>
    </message>
    <message>
        <source>La signature de l’installateur est incorrecte.
Si vous connaissez la phrase magique, vous pouvez forcer l’installation.</source>
        <translation>די אונטערשריפֿט פֿונעם אינסטאַלירער איז ניט ריכטיק.
אויב איר קענט דעם כּישוף־זאַץ, קענט איר צווינגען די אינסטאַלאַציע.</translation>
    </message>
    <message>
        <source>Phrase magique requise</source>
        <translation>דער כּישוף־זאַץ איז נייטיק</translation>
    </message>
    <message>
        <source>Entrez la phrase magique pour poursuivre :</source>
        <translation>גיט אַרײַן דעם כּישוף־זאַץ כּדי ווײַטער צו גיין:</translation>
    </message>
    <message>
        <source>Installation annulée</source>
        <translation>די אינסטאַלאַציע איז אָפּגעזאָגט</translation>
    </message>
    <message>
        <source>Le paquet reçu par le calculateur de bord n’est pas celui qui a été envoyé (taille ou empreinte)</source>
        <translation>דאָס פּעקל וואָס דער באָרט־קאָמפּיוטער האָט באַקומען איז ניט דאָס וואָס מע האָט געשיקט (גרייס אָדער תּמצית)</translation>
    </message>
</context>
<context>
    <name>PluginInterface</name>
    <message>
        <source>Form</source>
        <translation>פֿאָרעם</translation>
    </message>
    <message>
        <source>Plugin Name</source>
        <translation>נאָמען פֿונעם פּלאַגין</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>זוכן:</translation>
    </message>
</context>
<context>
    <name>PromptDialogs</name>
    <message>
        <source>OK</source>
        <translation>גוט</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;אָפּזאָגן</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;יאָ</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;ניין</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Port UDP %1: %2</source>
        <translation>UDP פּאָרט %1: %2</translation>
    </message>
    <message>
        <source>Impossible de lier le port UDP.</source>
        <translation>מע קען ניט פֿאַרבינדן דעם UDP פּאָרט.</translation>
    </message>
    <message>
        <source>Fermeture des processus refusée.</source>
        <translation>דאָס פֿאַרמאַכן פֿון די פּראָצעסן איז אָפּגעזאָגט.</translation>
    </message>
    <message>
        <source>Impossible de fermer tous les processus. Le port UDP %1 reste occupe.</source>
        <translation>מע קען ניט פֿאַרמאַכן אַלע פּראָצעסן. UDP פּאָרט %1 איז נאָך פֿאַרנומען.</translation>
    </message>
    <message>
        <source>Le port UDP %1 reste occupe.</source>
        <translation>UDP פּאָרט %1 איז נאָך פֿאַרנומען.</translation>
    </message>
    <message>
        <source>Port UDP utilise</source>
        <translation>UDP פּאָרט איז פֿאַרנומען</translation>
    </message>
    <message>
        <source>MAJ</source>
        <translation>UPD</translation>
    </message>
    <message>
        <source>&lt;Sans nom&gt;</source>
        <translation>&lt;אָן נאָמען&gt;</translation>
    </message>
    <message>
        <source>No video</source>
        <translation>קיין ווידעאָ</translation>
    </message>
    <message>
        <source>DeviceLinker: connecté</source>
        <translation>DeviceLinker: פֿאַרבונדן</translation>
    </message>
    <message>
        <source>DeviceLinker: connexion en cours</source>
        <translation>DeviceLinker: מע פֿאַרבינדט</translation>
    </message>
    <message>
        <source>DeviceLinker: déconnecté</source>
        <translation>DeviceLinker: אָפּגעבונדן</translation>
    </message>
    <message>
        <source>Mise a jour disponible</source>
        <translation>אַ דערהײַנטיקונג איז פֿאַראַן</translation>
    </message>
    <message>
        <source>Mise a jour disponible : %1</source>
        <translation>אַ דערהײַנטיקונג איז פֿאַראַן: %1</translation>
    </message>
    <message>
        <source>
Actuel : %1</source>
        <translation>
איצטיקע: %1</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>אָפּקלײַבן</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>אויסקלײַבן</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>דערהײַנטיקן</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>דערהײַנטיקן צו %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>באַשטימונגען</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>קאָנפֿיגוראַציע</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>אָנשליסן זיך אין נעץ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>אויסמעקן</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>איבערשטאַרטן</translation>
    </message>
    <message>
        <source>Reseau: sous-reseau different</source>
        <translation>נעץ: אַנדער אונטערנעץ</translation>
    </message>
    <message>
        <source>DeviceLinker: echec bind UDP</source>
        <translation>DeviceLinker: דאָס פֿאַרבינדן פֿונעם UDP איז דורכגעפֿאַלן</translation>
    </message>
    <message>
        <source>min: %1</source>
        <translation>מין: %1</translation>
    </message>
    <message>
        <source>max: %1</source>
        <translation>מאַקס: %1</translation>
    </message>
    <message>
        <source>def: %1</source>
        <translation>גרונטיק: %1</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>מע קען ניט עפֿענען %1</translation>
    </message>
    <message>
        <source>Invalid JSON in %1 (%2)</source>
        <translation>אומגילטיקער JSON אין %1 (%2)</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>מע קען ניט שרײַבן %1</translation>
    </message>
    <message>
        <source>The file there could not be read nor kept aside as %1.</source>
        <translation>די טעקע וואָס איז דאָרט האָט מען ניט געקענט לייענען און אויך ניט אָפּלייגן ווי %1.</translation>
    </message>
</context>
<context>
    <name>ResizableContainer</name>
    <message>
        <source>Détacher / Re-docker</source>
        <translation>אָפּטיילן / צוריקשטעלן</translation>
    </message>
</context>
<context>
    <name>RosParamEditorWidget</name>
    <message>
        <source>Cette valeur ne convient pas au type du paramètre (%1) : elle ne sera pas envoyée.</source>
        <translation>דער ווערט פּאַסט ניט צום טיפּ פֿונעם פּאַראַמעטער (%1): ער וועט ניט געשיקט ווערן.</translation>
    </message>
    <message>
        <source>Valeur incomplète ou hors limites : elle ne sera pas envoyée.</source>
        <translation>ניט־פֿולשטענדיקער ווערט אָדער אַרויס פֿון גרענעצן: ער וועט ניט געשיקט ווערן.</translation>
    </message>
</context>
<context>
    <name>RosParamValue</name>
    <message>
        <source>valeur</source>
        <translation>ווערט</translation>
    </message>
    <message>
        <source>vrai ou faux</source>
        <translation>true אָדער false</translation>
    </message>
    <message>
        <source>nombre entier</source>
        <translation>גאַנצע צאָל</translation>
    </message>
    <message>
        <source>nombre décimal</source>
        <translation>צענדלינג־צאָל</translation>
    </message>
    <message>
        <source>texte</source>
        <translation>טעקסט</translation>
    </message>
    <message>
        <source>liste d’octets</source>
        <translation>רשימה פֿון בײַטן</translation>
    </message>
    <message>
        <source>liste de vrai ou faux</source>
        <translation>רשימה פֿון true אָדער false</translation>
    </message>
    <message>
        <source>liste de nombres entiers</source>
        <translation>רשימה פֿון גאַנצע צאָלן</translation>
    </message>
    <message>
        <source>liste de nombres décimaux</source>
        <translation>רשימה פֿון צענדלינג־צאָלן</translation>
    </message>
    <message>
        <source>liste de textes</source>
        <translation>רשימה פֿון טעקסטן</translation>
    </message>
</context>
<context>
    <name>SSDPDeviceFinder</name>
    <message>
        <source>[SSDP] Impossible de joindre le groupe %1 sur les interfaces actives.</source>
        <translation>[SSDP] Cannot join group %1 on the active interfaces.</translation>
    </message>
    <message>
        <source>[SSDP] listening on %1 multicast %2 (thread %3)</source>
        <translation>[SSDP] listening on %1 multicast %2 (thread %3)</translation>
    </message>
    <message>
        <source>[SSDP] bind(%1) a échoué: %2</source>
        <translation>[SSDP] bind(%1) failed: %2</translation>
    </message>
    <message>
        <source>[SSDP] leaveMulticastGroup FAIL on &apos;%1&apos; : %2</source>
        <translation>[SSDP] leaveMulticastGroup FAIL on &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>[SSDP] joinMulticastGroup FAIL on &apos;%1&apos; : %2</source>
        <translation>[SSDP] joinMulticastGroup FAIL on &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>[SSDP] joined %1 on iface &apos;%2&apos; ip %3</source>
        <translation>[SSDP] joined %1 on iface &apos;%2&apos; ip %3</translation>
    </message>
    <message>
        <source>[SSDP] M-SEARCH sent via &apos;%1&apos; (ST=%2 MX=%3)</source>
        <translation>[SSDP] M-SEARCH sent via &apos;%1&apos; (ST=%2 MX=%3)</translation>
    </message>
    <message>
        <source>[SSDP] M-SEARCH envoi échoué: %1</source>
        <translation>[SSDP] M-SEARCH sending failed: %1</translation>
    </message>
</context>
<context>
    <name>SignUpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>דיאַלאָג</translation>
    </message>
    <message>
        <source>Pseudo</source>
        <translation>באַניצער־נאָמען</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>פֿאָרנאָמען</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>פֿאַמיליע</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>פּאַראָל</translation>
    </message>
    <message>
        <source>At list 6 caracters </source>
        <translation>כאָטש 6 אותיות </translation>
    </message>
    <message>
        <source>Both passwords don&apos;t match</source>
        <translation>די צוויי פּאַראָלן שטימען ניט</translation>
    </message>
    <message>
        <source>User</source>
        <translation>באַניצער</translation>
    </message>
    <message>
        <source>Dev</source>
        <translation>Dev</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>אָפּזאָגן</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>אַרײַנלאָגירן</translation>
    </message>
    <message>
        <source>Inscription</source>
        <translation>רעגיסטרירן זיך</translation>
    </message>
    <message>
        <source>Connexion</source>
        <translation>אַרײַנלאָגירן</translation>
    </message>
    <message>
        <source>Créer le compte</source>
        <translation>שאַפֿן דעם חשבון</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>אַרײַנלאָגירן</translation>
    </message>
    <message>
        <source>Champs manquants</source>
        <translation>פֿעלנדיקע פֿעלדער</translation>
    </message>
    <message>
        <source>Veuillez saisir le pseudo et le mot de passe.</source>
        <translation>ביטע גיט אַרײַן דעם באַניצער־נאָמען און דאָס פּאַראָל.</translation>
    </message>
    <message>
        <source>Échec connexion</source>
        <translation>דאָס אַרײַנלאָגירן איז דורכגעפֿאַלן</translation>
    </message>
    <message>
        <source>Pseudo ou mot de passe incorrect.</source>
        <translation>פֿאַלשער באַניצער־נאָמען אָדער פּאַראָל.</translation>
    </message>
    <message>
        <source>Ce pseudo est déjà utilisé.</source>
        <translation>דער באַניצער־נאָמען איז שוין פֿאַרנומען.</translation>
    </message>
    <message>
        <source>Le mot de passe doit contenir au moins 6 caractères.</source>
        <translation>דאָס פּאַראָל מוז האָבן כאָטש 6 אותיות.</translation>
    </message>
    <message>
        <source>Erreur interne durant l’enregistrement.</source>
        <translation>אינערלעכער טעות בײַם אָפּהיטן דעם חשבון.</translation>
    </message>
    <message>
        <source>Confirmation administrateur refusée.</source>
        <translation>די באַשטעטיקונג פֿונעם אַדמיניסטראַטאָר איז אָפּגעזאָגט.</translation>
    </message>
    <message>
        <source>Aucun compte ne peut être vérifié.</source>
        <translation>קיין חשבון קען ניט באַשטעטיקט ווערן.</translation>
    </message>
    <message>
        <source>Aucun administrateur ne peut confirmer un compte Dev ou Admin.</source>
        <translation>קיין אַדמיניסטראַטאָר קען ניט באַשטעטיקן אַ Dev־ אָדער Admin־חשבון.</translation>
    </message>
    <message>
        <source>Le fichier des comptes était illisible : il a été mis de côté sous %1, et un nouveau fichier a été commencé.</source>
        <translation>די חשבונות־טעקע איז ניט געווען לייענבאַר: זי איז אָפּגעלייגט ווי %1, און מע האָט אָנגעהויבן אַ נײַע טעקע.</translation>
    </message>
    <message>
        <source>Le fichier des comptes %1 est illisible.</source>
        <translation>די חשבונות־טעקע %1 איז ניט לייענבאַר.</translation>
    </message>
</context>
<context>
    <name>SkelvaneSplashScreen</name>
    <message>
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
    <message>
        <source>OPERATIONAL OMBRIX SUITE</source>
        <translation>OPERATIONAL OMBRIX SUITE</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>מע הייבט אָן</translation>
    </message>
</context>
<context>
    <name>Stanag4609</name>
    <message>
        <source>Time (UTC)</source>
        <translation>צײַט (UTC)</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>סענסאָר</translation>
    </message>
    <message>
        <source>Platform heading (°)</source>
        <translation>ריכטונג פֿון דער פּלאַטפֿאָרמע (°)</translation>
    </message>
    <message>
        <source>Pitch (°)</source>
        <translation>נייג (°)</translation>
    </message>
    <message>
        <source>Roll (°)</source>
        <translation>קײַקל (°)</translation>
    </message>
    <message>
        <source>Sensor latitude</source>
        <translation>ברייט פֿונעם סענסאָר</translation>
    </message>
    <message>
        <source>Sensor longitude</source>
        <translation>לענג פֿונעם סענסאָר</translation>
    </message>
    <message>
        <source>Sensor altitude (m)</source>
        <translation>הייך פֿונעם סענסאָר (m)</translation>
    </message>
    <message>
        <source>Slant range (m)</source>
        <translation>שרעגע ווײַטקייט (m)</translation>
    </message>
    <message>
        <source>Frame centre latitude</source>
        <translation>ברייט פֿון בילד־צענטער</translation>
    </message>
    <message>
        <source>Frame centre longitude</source>
        <translation>לענג פֿון בילד־צענטער</translation>
    </message>
    <message>
        <source>VMTI targets</source>
        <translation>VMTI צילן</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Affiche la console de debug QLoggingCategory.</source>
        <translation>ווײַזט די QLoggingCategory דיבאַג־קאָנסאָל.</translation>
    </message>
    <message>
        <source>Le fichier des réglages %1 est en partie illisible et n&apos;a pas pu être copié : les réglages illisibles seront perdus à la prochaine modification.</source>
        <translation>די באַשטימונג־טעקע %1 איז טיילווײַז ניט לייענבאַר און מע האָט זי ניט געקענט קאָפּירן: די ניט לייענבאַרע באַשטימונגען וועלן פֿאַרלוירן גיין בײַ דער קומעדיקער ענדערונג.</translation>
    </message>
    <message>
        <source>Le fichier des réglages %1 est en partie illisible : une copie en a été gardée sous %2. Les réglages illisibles reprennent leur valeur par défaut.</source>
        <translation>די באַשטימונג־טעקע %1 איז טיילווײַז ניט לייענבאַר: אַ קאָפּיע איז אָפּגעהיט ווי %2. די ניט לייענבאַרע באַשטימונגען קערן זיך אום צו זייערע גרונטיקע ווערטן.</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>באַשטימונגען</translation>
    </message>
</context>
<context>
    <name>SystemControlClient</name>
    <message numerus="yes">
        <source>the onboard computer at %1 did not answer within %n s</source>
        <translation>
            <numerusform>דער באָרט־קאָמפּיוטער בײַ %1 האָט ניט געענטפֿערט אין %n סעקונדע</numerusform>
            <numerusform>דער באָרט־קאָמפּיוטער בײַ %1 האָט ניט געענטפֿערט אין %n סעקונדעס</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemInfoOverlay</name>
    <message>
        <source>Laser armé</source>
        <translation>דער לאַזער איז גרייט</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>דרייען</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>בייגן</translation>
    </message>
    <message>
        <source>Dérive détectée</source>
        <translation>דריפֿט דערקענט</translation>
    </message>
</context>
<context>
    <name>SystemTabWidget</name>
    <message>
        <source>CPU load</source>
        <translation>CPU באַלאַסטונג</translation>
    </message>
    <message>
        <source>GPU load</source>
        <translation>GPU באַלאַסטונג</translation>
    </message>
    <message>
        <source>CPU temp</source>
        <translation>CPU טעמפּעראַטור</translation>
    </message>
    <message>
        <source>GPU temp</source>
        <translation>GPU טעמפּעראַטור</translation>
    </message>
    <message>
        <source>RAM usage</source>
        <translation>RAM באַנוץ</translation>
    </message>
    <message>
        <source>VDD_IN</source>
        <translation>VDD_IN</translation>
    </message>
    <message>
        <source>VDD_CPU_GPU_CV</source>
        <translation>VDD_CPU_GPU_CV</translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation>מע וואַרט אויף אַ פֿאַרבינדונג...</translation>
    </message>
    <message>
        <source>CPU%1</source>
        <translation>CPU%1</translation>
    </message>
    <message>
        <source>CPU avg</source>
        <translation>CPU דורכשניט</translation>
    </message>
    <message>
        <source>Now: --</source>
        <translation>איצט: --</translation>
    </message>
    <message>
        <source>Cursor: --</source>
        <translation>קורסאָר: --</translation>
    </message>
    <message>
        <source>Cursor: %1 s</source>
        <translation>קורסאָר: %1 s</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>סעריעס</translation>
    </message>
    <message>
        <source>Follow live</source>
        <translation>נאָכגיין דעם לעבעדיקן</translation>
    </message>
    <message>
        <source>Now: %1 s</source>
        <translation>איצט: %1 s</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>נעץ־באַשטימונגען</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>אָנווענדן</translation>
    </message>
    <message>
        <source>IP/CIDR</source>
        <translation>IP/CIDR</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>טויער</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>אָפּגעבונדן</translation>
    </message>
    <message>
        <source>Invalid IP/CIDR: %1 (expected an address and prefix such as 192.168.1.10/24)</source>
        <translation>אומגילטיקער IP/CIDR: %1 (מע דאַרף אַן אַדרעס און אַ פּרעפֿיקס, ווי 192.168.1.10/24)</translation>
    </message>
    <message>
        <source>Invalid gateway: %1 (expected an address such as 192.168.1.1)</source>
        <translation>אומגילטיקער טויער: %1 (מע דאַרף אַן אַדרעס, ווי 192.168.1.1)</translation>
    </message>
    <message>
        <source>Invalid DNS: %1 (expected addresses separated by commas, such as 1.1.1.1,8.8.8.8)</source>
        <translation>אומגילטיקער DNS: %1 (מע דאַרף אַדרעסן צעטיילט מיט קאָמעס, ווי 1.1.1.1,8.8.8.8)</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>ניט פֿאַרבונדן</translation>
    </message>
    <message>
        <source>Connection name required</source>
        <translation>מע דאַרף אַ נאָמען פֿאַר דער פֿאַרבינדונג</translation>
    </message>
    <message>
        <source>No network changes</source>
        <translation>קיין נעץ־ענדערונגען</translation>
    </message>
    <message>
        <source>Applying network config...</source>
        <translation>מע ווענדט אָן די נעץ־קאָנפֿיגוראַציע...</translation>
    </message>
    <message>
        <source>Failed to read network info</source>
        <translation>דאָס לייענען די נעץ־אינפֿאָרמאַציע איז דורכגעפֿאַלן</translation>
    </message>
    <message>
        <source>Network config failed</source>
        <translation>די נעץ־קאָנפֿיגוראַציע איז דורכגעפֿאַלן</translation>
    </message>
    <message>
        <source>Network config applied</source>
        <translation>די נעץ־קאָנפֿיגוראַציע איז אָנגעווענדט</translation>
    </message>
    <message>
        <source>Private debug</source>
        <translation>פּריוואַטער דיבאַג</translation>
    </message>
    <message>
        <source>Waiting for debug parameters...</source>
        <translation>מע וואַרט אויף דיבאַג־פּאַראַמעטערס...</translation>
    </message>
    <message>
        <source>No private debug parameters found</source>
        <translation>קיין פּריוואַטע דיבאַג־פּאַראַמעטערס ניט געפֿונען</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>די סעסיע איז אויסגעגאַנגען</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>דאָס אַרײַנלאָגירן איז דורכגעפֿאַלן: %1</translation>
    </message>
    <message>
        <source>System logs</source>
        <translation>סיסטעם־לאָגן</translation>
    </message>
    <message>
        <source>Ferrolt Log</source>
        <translation>Ferrolt לאָג</translation>
    </message>
    <message>
        <source>System Load</source>
        <translation>סיסטעם־באַלאַסטונג</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>טערמינאַל</translation>
    </message>
    <message>
        <source>Corvane logs</source>
        <translation>Corvane לאָגן</translation>
    </message>
    <message>
        <source>Terminal hidden</source>
        <translation>דער טערמינאַל איז באַהאַלטן</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>פֿאַרבונדן</translation>
    </message>
    <message>
        <source>System Timeline</source>
        <translation>סיסטעם־צײַטליניע</translation>
    </message>
</context>
<context>
    <name>TalvekMenu</name>
    <message>
        <source>Form</source>
        <translation>פֿאָרעם</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>PushButton</translation>
    </message>
</context>
<context>
    <name>TaskCardWidget</name>
    <message>
        <source>Tâche</source>
        <translation>אויפֿגאַבע</translation>
    </message>
    <message>
        <source>Tâche %1</source>
        <translation>אויפֿגאַבע %1</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>פֿאַרטאָפּלען</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>אויסמעקן</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>אַרויפֿרוקן</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>אַראָפּרוקן</translation>
    </message>
</context>
<context>
    <name>TaskEditorWidget</name>
    <message>
        <source>Tâche ActionManager</source>
        <translation>ActionManager אויפֿגאַבע</translation>
    </message>
    <message>
        <source>Type de tâche :</source>
        <translation>סאָרט אויפֿגאַבע:</translation>
    </message>
    <message>
        <source>invoke (Objet.methode)</source>
        <translation>invoke (Object.method)</translation>
    </message>
    <message>
        <source>prop (Qt property)</source>
        <translation>prop (Qt אייגנשאַפֿט)</translation>
    </message>
    <message>
        <source>device (setValue)</source>
        <translation>device (setValue)</translation>
    </message>
    <message>
        <source>Objet Qt</source>
        <translation>Qt אָביעקט</translation>
    </message>
    <message>
        <source>Méthode</source>
        <translation>מעטאָד</translation>
    </message>
    <message>
        <source>Propriété</source>
        <translation>אייגנשאַפֿט</translation>
    </message>
    <message>
        <source>Value (optionnel)</source>
        <translation>ווערט (ניט מוז)</translation>
    </message>
    <message>
        <source>deviceType</source>
        <translation>deviceType</translation>
    </message>
    <message>
        <source>stringKey</source>
        <translation>stringKey</translation>
    </message>
    <message>
        <source>value</source>
        <translation>value</translation>
    </message>
    <message>
        <source>Ciblage</source>
        <translation>צילן</translation>
    </message>
    <message>
        <source>Par IDs (deviceId / packetId)</source>
        <translation>לויט IDs (deviceId / packetId)</translation>
    </message>
    <message>
        <source>Par Noms (deviceId / packetId)</source>
        <translation>לויט נעמען (deviceId / packetId)</translation>
    </message>
</context>
<context>
    <name>TaskGroupEditor</name>
    <message>
        <source>Grappe de tâches</source>
        <translation>גרופּע אויפֿגאַבעס</translation>
    </message>
    <message>
        <source>Ajouter une tâche</source>
        <translation>צוגעבן אַן אויפֿגאַבע</translation>
    </message>
    <message>
        <source>Aucune tâche.
Clique sur + pour ajouter.</source>
        <translation>קיין אויפֿגאַבע.
קליקט + כּדי צוצוגעבן איינע.</translation>
    </message>
</context>
<context>
    <name>TerrainRgbProvider</name>
    <message>
        <source>No elevation tile %1/%2/%3</source>
        <translation>קיין הייך־קאַכל %1/%2/%3</translation>
    </message>
    <message>
        <source>Missing Mapbox access token</source>
        <translation>דער Mapbox צוטריט־טאָקען פֿעלט</translation>
    </message>
    <message>
        <source>Empty elevation tile %1/%2/%3</source>
        <translation>ליידיקער הייך־קאַכל %1/%2/%3</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>מע קען ניט שרײַבן %1</translation>
    </message>
    <message>
        <source>Elevation tile %1/%2/%3: %4</source>
        <translation>הייך־קאַכל %1/%2/%3: %4</translation>
    </message>
    <message>
        <source>Elevation tile %1/%2/%3 is no tile image</source>
        <translation>הייך־קאַכל %1/%2/%3 איז ניט קיין קאַכל־בילד</translation>
    </message>
</context>
<context>
    <name>TesseraPluginFactory</name>
    <message>
        <source>Tessera plugin does not provide geocoding.</source>
        <translation>דער Tessera פּלאַגין גיט ניט קיין געאָקאָדירונג.</translation>
    </message>
    <message>
        <source>Tessera plugin does not provide routing.</source>
        <translation>דער Tessera פּלאַגין גיט ניט קיין מאַרשרוטן.</translation>
    </message>
    <message>
        <source>Tessera plugin does not provide places.</source>
        <translation>דער Tessera פּלאַגין גיט ניט קיין ערטער.</translation>
    </message>
</context>
<context>
    <name>TileServerTileFetcher</name>
    <message>
        <source>Tile engine unavailable.</source>
        <translation>דער קאַכל־מאָטאָר איז ניט פֿאַראַן.</translation>
    </message>
    <message>
        <source>Unknown map style.</source>
        <translation>אומבאַקאַנטער מאַפּע־סטיל.</translation>
    </message>
    <message>
        <source>Invalid upstream URL.</source>
        <translation>אומגילטיקער URL פֿון אויבן.</translation>
    </message>
    <message>
        <source>Tile URL unresolved.</source>
        <translation>דער קאַכל־URL איז ניט אויפֿגעלייזט.</translation>
    </message>
</context>
<context>
    <name>TileServerTiledMapReply</name>
    <message>
        <source>Empty network reply.</source>
        <translation>ליידיקער נעץ־ענטפֿער.</translation>
    </message>
    <message>
        <source>Tile reply detached.</source>
        <translation>דער קאַכל־ענטפֿער איז אָפּגעטיילט.</translation>
    </message>
    <message>
        <source>Tile transfer timed out: no data for %1 ms.</source>
        <translation>די קאַכל־איבערפֿירונג איז אויסגעגאַנגען: קיין דאַטן שוין %1 ms.</translation>
    </message>
    <message>
        <source>Empty tile payload.</source>
        <translation>ליידיקע קאַכל־דאַטן.</translation>
    </message>
    <message>
        <source>Tile transfer stopped: %1.</source>
        <translation>די קאַכל־איבערפֿירונג האָט זיך אָפּגעשטעלט: %1.</translation>
    </message>
</context>
<context>
    <name>TouchArea</name>
    <message>
        <source>Arrêter l&apos;écoute</source>
        <translation>אויפֿהערן צוהערן</translation>
    </message>
    <message>
        <source>Écouter un nom (vert)</source>
        <translation>צוהערן אויף אַ נאָמען (גרין)</translation>
    </message>
    <message>
        <source>Désactiver (gris)</source>
        <translation>דעאַקטיווירן (גרוי)</translation>
    </message>
    <message>
        <source>Activer (unique, gris)</source>
        <translation>אַקטיווירן (איינציק, גרוי)</translation>
    </message>
    <message>
        <source>Forme circulaire</source>
        <translation>קײַלעכדיקע פֿאָרעם</translation>
    </message>
    <message>
        <source>Forme ovale</source>
        <translation>אָוואַלע פֿאָרעם</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>איבערנאָמענען…</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>אויסמעקן</translation>
    </message>
    <message>
        <source>Renommer la pastille</source>
        <translation>איבערנאָמענען דעם צייכן</translation>
    </message>
    <message>
        <source>Nom :</source>
        <translation>נאָמען:</translation>
    </message>
</context>
<context>
    <name>UdpPeerDevice</name>
    <message>
        <source>No payload address to send to</source>
        <translation>קיין אַדרעס פֿון דער לאַסט צו שיקן אַהין</translation>
    </message>
</context>
<context>
    <name>UiOverlay</name>
    <message>
        <source>Follow</source>
        <translation>נאָכגיין</translation>
    </message>
</context>
<context>
    <name>UpdateManifest</name>
    <message>
        <source>No compatible update package found.</source>
        <translation>קיין פּאַסיק דערהײַנטיקונג־פּעקל ניט געפֿונען.</translation>
    </message>
</context>
<context>
    <name>UserAccess</name>
    <message>
        <source>La session n&apos;a pas pu être enregistrée dans %1 : le disque est plein ou le fichier est en lecture seule. Au prochain démarrage, la session sera celle d&apos;avant ce changement.</source>
        <translation>מע האָט ניט געקענט אָפּהיטן די סעסיע אין %1: דער דיסק איז פֿול אָדער די טעקע איז נאָר צום לייענען. בײַם קומעדיקן אָנהייב וועט די סעסיע זײַן די פֿון פֿאַר דער ענדערונג.</translation>
    </message>
</context>
<context>
    <name>UserMenu</name>
    <message>
        <source>Form</source>
        <translation>פֿאָרעם</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>אַרויסלאָגירן</translation>
    </message>
    <message>
        <source>About</source>
        <translation>וועגן</translation>
    </message>
    <message>
        <source>À propos de %1</source>
        <translation>וועגן %1</translation>
    </message>
    <message>
        <source>Déconnexion</source>
        <translation>אַרויסלאָגירן</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>פֿאַרמאַכן</translation>
    </message>
</context>
<context>
    <name>UserRepository</name>
    <message>
        <source>Le fichier des comptes est occupé par un autre programme. Réessayez.</source>
        <translation>די חשבונות־טעקע ווערט באַניצט פֿון אַן אַנדער פּראָגראַם. פּרוּווט נאָך אַ מאָל.</translation>
    </message>
    <message>
        <source>Les comptes n&apos;ont pas pu être enregistrés.</source>
        <translation>מע האָט ניט געקענט אָפּהיטן די חשבונות.</translation>
    </message>
    <message>
        <source>Le fichier des comptes %1 est illisible et n&apos;a pas pu être mis de côté.</source>
        <translation>די חשבונות־טעקע %1 איז ניט לייענבאַר און מע האָט זי ניט געקענט אָפּלייגן.</translation>
    </message>
    <message>
        <source>Ce pseudo est déjà utilisé.</source>
        <translation>דער באַניצער־נאָמען ווערט שוין באַניצט.</translation>
    </message>
    <message>
        <source>Le compte %1 est endommagé dans le fichier des comptes %2.</source>
        <translation>דער חשבון %1 איז צעבראָכן אין דער חשבונות־טעקע %2.</translation>
    </message>
    <message>
        <source>Un compte Dev ou Admin doit être confirmé par un administrateur.</source>
        <translation>אַ Dev־ אָדער Admin־חשבון מוז באַשטעטיקט ווערן פֿון אַן אַדמיניסטראַטאָר.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Form</source>
        <translation>פֿאָרעם</translation>
    </message>
    <message>
        <source>Follow us on LinkedIn.</source>
        <translation>פֿאָלגט אונדז אויף LinkedIn.</translation>
    </message>
    <message>
        <source>The language could not be saved to %1: it applies until the program ends, and the next start uses the former language. Free some disk space or make the file writable, then choose the language again.</source>
        <translation>מע האָט ניט געקענט אָפּהיטן די שפּראַך אין %1: זי גילט ביז די פּראָגראַם ענדיקט זיך, און דער קומעדיקער אָנהייב באַניצט די פֿריערדיקע שפּראַך. באַפֿרײַט אַ ביסל אָרט אויפֿן דיסק אָדער מאַכט די טעקע שרײַבלעך, און קלײַבט דערנאָך ווידער אויס די שפּראַך.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>שפּראַך</translation>
    </message>
</context>
<context>
    <name>ZoneArchiveImport</name>
    <message>
        <source>Archive refusée : la carte %1 sort du dossier des tuiles</source>
        <translation>דער אַרכיוו איז אָפּגעוואָרפֿן: די מאַפּע %1 ליגט אַרויס פֿונעם קאַכל־אָרדנער</translation>
    </message>
    <message>
        <source>Archive refusée : la tuile %1 sort du dossier des tuiles</source>
        <translation>דער אַרכיוו איז אָפּגעוואָרפֿן: דער קאַכל %1 ליגט אַרויס פֿונעם קאַכל־אָרדנער</translation>
    </message>
    <message>
        <source>Archive refusée : %1 sort du dossier des tuiles</source>
        <translation>דער אַרכיוו איז אָפּגעוואָרפֿן: %1 ליגט אַרויס פֿונעם קאַכל־אָרדנער</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier de %1</source>
        <translation>מע קען ניט שאַפֿן דעם אָרדנער פֿאַר %1</translation>
    </message>
</context>
<context>
    <name>ZoneConfigWidget</name>
    <message>
        <source>Zone hors-ligne</source>
        <translation>אָפֿליין־זאָנע</translation>
    </message>
    <message>
        <source>Définissez le nom et le zoom puis lancez le téléchargement.</source>
        <translation>שטעלט דעם נאָמען און דעם זום, און הייבט דערנאָך אָן דאָס אַראָפּלאָדן.</translation>
    </message>
    <message>
        <source>Nom de la zone</source>
        <translation>נאָמען פֿון דער זאָנע</translation>
    </message>
    <message>
        <source>Zoom maximum</source>
        <translation>מאַקסימאַלער זום</translation>
    </message>
    <message>
        <source>Télécharger également l&apos;élévation</source>
        <translation>אַראָפּלאָדן אויך די הייך</translation>
    </message>
    <message>
        <source>Cartographie</source>
        <translation>מאַפּע־קאַכלען</translation>
    </message>
    <message>
        <source>En attente</source>
        <translation>מע וואַרט</translation>
    </message>
    <message>
        <source>Élévation</source>
        <translation>הייך</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>אָפּזאָגן</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>אָנהייבן</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>פֿאַרמאַכן</translation>
    </message>
    <message>
        <source>Ajustez le nom et lancez le téléchargement.</source>
        <translation>פּאַסט צו דעם נאָמען און הייבט אָן דאָס אַראָפּלאָדן.</translation>
    </message>
    <message>
        <source>Téléchargement en cours...</source>
        <translation>מע לאָדט אַראָפּ...</translation>
    </message>
    <message>
        <source>Zone prête. Fermez pour revenir au configurateur.</source>
        <translation>די זאָנע איז גרייט. פֿאַרמאַכט כּדי זיך אומצוקערן צום קאָנפֿיגוראַטאָר.</translation>
    </message>
    <message>
        <source>Emprise ~%1 × %2
Lat %3 → %4  |  Lon %5 → %6</source>
        <translation>אויסדענונג ~%1 × %2
ברייט %3 → %4  |  לענג %5 → %6</translation>
    </message>
    <message>
        <source>activée</source>
        <translation>אַקטיוו</translation>
    </message>
    <message>
        <source>désactivée</source>
        <translation>ניט אַקטיוו</translation>
    </message>
    <message>
        <source>Estimations fournies par le plugin…
Élévation : %1</source>
        <translation>אָפּשאַצונגען פֿונעם פּלאַגין…
הייך: %1</translation>
    </message>
    <message>
        <source>Impossible de calculer les estimations.</source>
        <translation>מע קען ניט אויסרעכענען די אָפּשאַצונגען.</translation>
    </message>
    <message>
        <source>Cartes : %1 tuiles (~%2)
Élévation : %3 tuiles (~%4)
Total estimé : ~%5</source>
        <translation>מאַפּעס: %1 קאַכלען (~%2)
הייך: %3 קאַכלען (~%4)
אָפּגעשאַצטער סך־הכּל: ~%5</translation>
    </message>
    <message>
        <source>0 / %1 tuiles</source>
        <translation>0 / %1 קאַכלען</translation>
    </message>
    <message>
        <source>0 / %1</source>
        <translation>0 / %1</translation>
    </message>
    <message>
        <source>%1 / %2 tuiles</source>
        <translation>%1 / %2 קאַכלען</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Erreur : %1</source>
        <translation>טעות: %1</translation>
    </message>
    <message>
        <source>%1 · %2 en échec</source>
        <translation>%1 · %2 דורכגעפֿאַלן</translation>
    </message>
</context>
<context>
    <name>ZoneController</name>
    <message>
        <source>Zone %1</source>
        <translation>זאָנע %1</translation>
    </message>
</context>
</TS>
