<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>ActionDesignerWidget</name>
    <message>
        <source> (copy)</source>
        <translation> (копія)</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Дії</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Ajouter une action</source>
        <translation>Додати дію</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Дублювати</translation>
    </message>
    <message>
        <source>Dupliquer l&apos;action</source>
        <translation>Дублювати дію</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Supprimer l&apos;action</source>
        <translation>Видалити дію</translation>
    </message>
    <message>
        <source>Nom de l&apos;action</source>
        <translation>Назва дії</translation>
    </message>
    <message>
        <source>ex: LockOn</source>
        <translation>напр.: LockOn</translation>
    </message>
    <message>
        <source>Definissez les etapes (ref + args + when).</source>
        <translation>Визначте кроки (ref + args + when).</translation>
    </message>
    <message>
        <source>+ Etape</source>
        <translation>+ Крок</translation>
    </message>
</context>
<context>
    <name>ActionJsonDesigner</name>
    <message>
        <source>Importer JSON...</source>
        <translation>Імпортувати JSON...</translation>
    </message>
    <message>
        <source>Exporter JSON...</source>
        <translation>Експортувати JSON...</translation>
    </message>
    <message>
        <source>Rafraîchir interfaces</source>
        <translation>Оновити інтерфейси</translation>
    </message>
    <message>
        <source>Rescanner widgets</source>
        <translation>Повторно сканувати віджети</translation>
    </message>
    <message>
        <source>Objets</source>
        <translation>Об&apos;єкти</translation>
    </message>
    <message>
        <source>ObjectName</source>
        <translation>ObjectName</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Клас</translation>
    </message>
    <message>
        <source>Signaux de l’objet sélectionné</source>
        <translation>Сигнали вибраного об&apos;єкта</translation>
    </message>
    <message>
        <source>Signal (QSignalSpy)</source>
        <translation>Сигнал (QSignalSpy)</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Необроблені</translation>
    </message>
    <message>
        <source>Créer Workflow (Signal) depuis sélection</source>
        <translation>Створити workflow (Signal) з вибраного</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Сигнали</translation>
    </message>
    <message>
        <source>Source devices / packets / keys</source>
        <translation>Пристрої / пакети / ключі джерела</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Créer Workflow (Bridge) depuis clé sélectionnée</source>
        <translation>Створити workflow (Bridge) з вибраного ключа</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Пристрої</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Таймер</translation>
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
        <translation>Створити workflow (Timer)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>afterMs</source>
        <translation>afterMs</translation>
    </message>
    <message>
        <source>Créer Workflow (Startup)</source>
        <translation>Створити workflow (Startup)</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Тригери</translation>
    </message>
    <message>
        <source>Workflows</source>
        <translation>Workflow</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Тригер</translation>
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
        <translation>Умова (необов&apos;язково)</translation>
    </message>
    <message>
        <source>Activer edge pour invoke (bridges)</source>
        <translation>Увімкнути фронт для invoke (bridges)</translation>
    </message>
    <message>
        <source>Activer expression transform(...)</source>
        <translation>Увімкнути вираз transform(...)</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Дії</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ціль</translation>
    </message>
    <message>
        <source>Value/Expr</source>
        <translation>Значення/Вираз</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Додатково</translation>
    </message>
    <message>
        <source>Ajouter action</source>
        <translation>Додати дію</translation>
    </message>
    <message>
        <source>Supprimer action</source>
        <translation>Вилучити дію</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Вгору</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Aperçu JSON ActionManager</source>
        <translation>Попередній перегляд JSON ActionManager</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Enregistrer JSON</source>
        <translation>Зберегти JSON</translation>
    </message>
    <message>
        <source>Export JSON</source>
        <translation>Експортувати JSON</translation>
    </message>
    <message>
        <source>Écriture impossible: %1</source>
        <translation>Не вдається записати: %1</translation>
    </message>
    <message>
        <source>Ouvrir JSON</source>
        <translation>Відкрити JSON</translation>
    </message>
    <message>
        <source>Import JSON</source>
        <translation>Імпортувати JSON</translation>
    </message>
    <message>
        <source>Fichier invalide: %1</source>
        <translation>Недійсний файл: %1</translation>
    </message>
</context>
<context>
    <name>ActionLinker</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Actions disponibles</source>
        <translation>Доступні дії</translation>
    </message>
    <message>
        <source>Cliquez une action puis appuyez sur un bouton.</source>
        <translation>Клацніть дію, потім натисніть кнопку.</translation>
    </message>
    <message>
        <source>Aucune action</source>
        <translation>Немає дії</translation>
    </message>
    <message>
        <source>Appuyez sur un bouton pour mapper &quot;%1&quot;.</source>
        <translation>Натисніть кнопку, щоб призначити «%1».</translation>
    </message>
    <message>
        <source>Mapping non enregistré : %1</source>
        <translation>Призначення не збережено: %1</translation>
    </message>
</context>
<context>
    <name>ActionStepRow</name>
    <message>
        <source>Monter</source>
        <translation>Вгору</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Видалити</translation>
    </message>
</context>
<context>
    <name>ActionTaskBlockWidget</name>
    <message>
        <source>Action</source>
        <translation>Дія</translation>
    </message>
    <message>
        <source>condition</source>
        <translation>умова</translation>
    </message>
    <message>
        <source>when</source>
        <translation>коли</translation>
    </message>
    <message>
        <source>Choisir une action</source>
        <translation>Виберіть дію</translation>
    </message>
    <message>
        <source>&lt;defaut&gt;</source>
        <translation>&lt;типово&gt;</translation>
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
        <translation>Підтвердження адміністратора</translation>
    </message>
    <message>
        <source>Un compte Dev ou Admin doit être confirmé par un administrateur.</source>
        <translation>Обліковий запис Dev або Admin має підтвердити адміністратор.</translation>
    </message>
    <message>
        <source>Pseudo administrateur</source>
        <translation>Ім&apos;я користувача адміністратора</translation>
    </message>
    <message>
        <source>Mot de passe administrateur</source>
        <translation>Пароль адміністратора</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>Підтвердити</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Скасувати</translation>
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
        <translation>Пресети ▾</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Експортувати</translation>
    </message>
    <message>
        <source>Enregistrer la configuration sur le device (%1)</source>
        <translation>Зберегти конфігурацію на пристрої (%1)</translation>
    </message>
    <message>
        <source>Enregistrer comme preset…</source>
        <translation>Зберегти як пресет…</translation>
    </message>
    <message>
        <source>Recharger depuis le device</source>
        <translation>Перезавантажити з пристрою</translation>
    </message>
    <message>
        <source>Supprimer…</source>
        <translation>Видалити…</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des presets</source>
        <translation>Відкрити теку пресетів</translation>
    </message>
    <message>
        <source>Nom du preset</source>
        <translation>Назва пресету</translation>
    </message>
    <message>
        <source>Nom du preset:</source>
        <translation>Назва пресету:</translation>
    </message>
    <message>
        <source>preset_%1</source>
        <translation>preset_%1</translation>
    </message>
    <message>
        <source>Remplacer ?</source>
        <translation>Замінити?</translation>
    </message>
    <message>
        <source>Le preset « %1 » existe déjà.
Le remplacer ?</source>
        <translation>Пресет «%1» уже існує.
Замінити його?</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le preset.</source>
        <translation>Не вдалося зберегти пресет.</translation>
    </message>
    <message>
        <source>Impossible de supprimer le preset.</source>
        <translation>Не вдалося видалити пресет.</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Помилка</translation>
    </message>
</context>
<context>
    <name>ApiSession</name>
    <message>
        <source>invalid login reply</source>
        <translation>недійсна відповідь на вхід</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>Mise a jour automatique</source>
        <translation>Автоматичне оновлення</translation>
    </message>
    <message>
        <source>Connexion au boitier...</source>
        <translation>Підключення до блока...</translation>
    </message>
    <message>
        <source>Connexion en cours...</source>
        <translation>Підключення...</translation>
    </message>
    <message>
        <source>Connexion echouee: %1</source>
        <translation>Помилка підключення: %1</translation>
    </message>
    <message>
        <source>Session expiree.</source>
        <translation>Сеанс закінчився.</translation>
    </message>
    <message>
        <source>Aucun paquet disponible pour cette plateforme.</source>
        <translation>Для цієї платформи немає доступного пакета.</translation>
    </message>
    <message>
        <source>Paquet refuse: le manifeste ne donne pas son empreinte SHA-256.</source>
        <translation>Пакет відхилено: маніфест не містить його хешу SHA-256.</translation>
    </message>
    <message>
        <source>Telechargement du paquet...</source>
        <translation>Завантаження пакета...</translation>
    </message>
    <message>
        <source>Impossible de creer %1</source>
        <translation>Не вдається створити %1</translation>
    </message>
    <message>
        <source>Telechargement: %1/%2 Mo</source>
        <translation>Завантаження: %1/%2 МБ</translation>
    </message>
    <message>
        <source>Telechargement echoue: %1</source>
        <translation>Помилка завантаження: %1</translation>
    </message>
    <message>
        <source>le paquet depasse la taille annoncee par le manifeste (%1 octets)</source>
        <translation>пакет перевищує розмір, указаний у маніфесті (%1 байт)</translation>
    </message>
    <message>
        <source>Erreur d&apos;ecriture locale.</source>
        <translation>Помилка локального запису.</translation>
    </message>
    <message>
        <source>%1 octets recus, le manifeste en annonce %2</source>
        <translation>Отримано %1 байт, маніфест указує %2</translation>
    </message>
    <message>
        <source>empreinte SHA-256 differente de celle du manifeste</source>
        <translation>хеш SHA-256 відрізняється від указаного в маніфесті</translation>
    </message>
    <message>
        <source>Connexion non disponible.</source>
        <translation>Підключення недоступне.</translation>
    </message>
    <message>
        <source>Televersement vers le boitier...</source>
        <translation>Вивантаження на блок...</translation>
    </message>
    <message>
        <source>Televersement: %1/%2 Mo</source>
        <translation>Вивантаження: %1/%2 МБ</translation>
    </message>
    <message>
        <source>Televersement echoue: %1</source>
        <translation>Помилка вивантаження: %1</translation>
    </message>
    <message>
        <source>Verification de signature...</source>
        <translation>Перевірка підпису...</translation>
    </message>
    <message>
        <source>Signature invalide: %1</source>
        <translation>Недійсний підпис: %1</translation>
    </message>
    <message>
        <source>Installation en cours...</source>
        <translation>Встановлення...</translation>
    </message>
    <message>
        <source>Installation echouee.</source>
        <translation>Помилка встановлення.</translation>
    </message>
    <message>
        <source>Termine.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>Update Ferrolt</source>
        <translation>Оновлення Ferrolt</translation>
    </message>
    <message>
        <source>Boitier: %1</source>
        <translation>Блок: %1</translation>
    </message>
    <message>
        <source>Version cible: %1</source>
        <translation>Цільова версія: %1</translation>
    </message>
    <message>
        <source>PRET</source>
        <translation>ГОТОВО</translation>
    </message>
    <message>
        <source>1  Connexion</source>
        <translation>1  Підключення</translation>
    </message>
    <message>
        <source>2  Telechargement</source>
        <translation>2  Завантаження</translation>
    </message>
    <message>
        <source>3  Televersement</source>
        <translation>3  Вивантаження</translation>
    </message>
    <message>
        <source>4  Verification</source>
        <translation>4  Перевірка</translation>
    </message>
    <message>
        <source>5  Installation</source>
        <translation>5  Встановлення</translation>
    </message>
    <message>
        <source>CONNEXION</source>
        <translation>ПІДКЛЮЧЕННЯ</translation>
    </message>
    <message>
        <source>INSTALLATION SUCCES</source>
        <translation>ВСТАНОВЛЕННЯ УСПІШНЕ</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>ПІДКЛЮЧИТИ</translation>
    </message>
    <message>
        <source>TELECHARGEMENT</source>
        <translation>ЗАВАНТАЖЕННЯ</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>ЗАВАНТАЖИТИ</translation>
    </message>
    <message>
        <source>TELEVERSEMENT</source>
        <translation>ВИВАНТАЖЕННЯ</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>ВИВАНТАЖИТИ</translation>
    </message>
    <message>
        <source>VERIFICATION</source>
        <translation>ПЕРЕВІРКА</translation>
    </message>
    <message>
        <source>VERIFY</source>
        <translation>ПЕРЕВІРИТИ</translation>
    </message>
    <message>
        <source>INSTALLATION</source>
        <translation>ВСТАНОВЛЕННЯ</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>ВСТАНОВИТИ</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>ГОТОВО</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ПОМИЛКА</translation>
    </message>
    <message>
        <source>aucune donnee recue pendant %1 s</source>
        <translation>немає даних протягом %1 с</translation>
    </message>
    <message>
        <source>le paquet depasse %1 octets sans taille annoncee par le manifeste</source>
        <translation>пакет перевищує %1 байт, а маніфест не вказує розміру</translation>
    </message>
</context>
<context>
    <name>ByteSize</name>
    <message>
        <source>%1 o</source>
        <translation>%1 Б</translation>
    </message>
    <message>
        <source>%1 Ko</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 Mo</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 Go</source>
        <translation>%1 ГБ</translation>
    </message>
</context>
<context>
    <name>ConfigWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Configuration Panel:</source>
        <translation>Панель конфігурації:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експортувати</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Map Configuration</source>
        <translation>Конфігурація карти</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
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
        <translation>Камеру не знайдено</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>No recording mode is enabled.
Enable Local or Ferrolt recording in Settings.</source>
        <translation>Жоден режим запису не ввімкнено.
Увімкніть локальний запис або запис на Ferrolt у налаштуваннях.</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>МЕДІА</translation>
    </message>
    <message>
        <source>LATEST REMOTE</source>
        <translation>ОСТАННІ ВІДДАЛЕНІ</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>Пристрій не вибрано</translation>
    </message>
    <message>
        <source>go to media -&gt;</source>
        <translation>до медіа -&gt;</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Підключення...</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>Помилка входу: %1</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Сеанс закінчився</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Помилка: %1</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Завантаження...</translation>
    </message>
    <message>
        <source>No media found</source>
        <translation>Медіафайлів не знайдено</translation>
    </message>
    <message>
        <source>Save Media</source>
        <translation>Зберегти медіафайл</translation>
    </message>
    <message>
        <source>Delete selected media?</source>
        <translation>Видалити вибраний медіафайл?</translation>
    </message>
    <message>
        <source>The picture of the page could not be taken.</source>
        <translation>Не вдалося зробити знімок сторінки.</translation>
    </message>
    <message>
        <source>There is no video to record. Start the recording again once a camera shows a picture.</source>
        <translation>Немає відео для запису. Почніть запис знову, щойно камера покаже зображення.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created. Check that its disk is connected and writable, then try again.</source>
        <translation>Не вдається створити теку %1. Перевірте, чи диск підключено й доступний для запису, і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The video %1 shows no picture yet, so it is not recorded. Check that the camera is streaming, then start the recording again.</source>
        <translation>Відео %1 ще не показує зображення, тому не записується. Перевірте, чи камера передає потік, і почніть запис знову.</translation>
    </message>
</context>
<context>
    <name>ControlCommandOverlay</name>
    <message>
        <source>Retour</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Азимут</translation>
    </message>
    <message>
        <source>EO</source>
        <translation>EO</translation>
    </message>
    <message>
        <source>total</source>
        <translation>усього</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>Tx</translation>
    </message>
    <message>
        <source>Mo/s</source>
        <translation>МБ/с</translation>
    </message>
    <message>
        <source>Rx</source>
        <translation>Rx</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Caméra infrarouge</source>
        <translation>Інфрачервона камера</translation>
    </message>
    <message>
        <source>Incrustation</source>
        <translation>Картинка в картинці</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Джойстик</translation>
    </message>
    <message>
        <source>Carte</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>Médias</source>
        <translation>Медіа</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Знімок</translation>
    </message>
</context>
<context>
    <name>ControlConfig</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Gimball</source>
        <translation>Гімбал</translation>
    </message>
    <message>
        <source>Drift kill</source>
        <translation>Компенсація дрейфу</translation>
    </message>
    <message>
        <source>Forced</source>
        <translation>Примусово</translation>
    </message>
    <message>
        <source>Linked Zoom</source>
        <translation>Пов&apos;язаний зум</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Лазерний покажчик</translation>
    </message>
    <message>
        <source>Arm laser</source>
        <translation>Зарядити лазер</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>ПОСТРІЛ</translation>
    </message>
    <message>
        <source>Laser Range Finder</source>
        <translation>Лазерний далекомір</translation>
    </message>
    <message>
        <source>Type mesurment</source>
        <translation>Тип вимірювання</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мін</translation>
    </message>
    <message>
        <source>max</source>
        <translation>макс</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Налаштування камери</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокус</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Day cam</source>
        <translation>Денна камера</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручну</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматично</translation>
    </message>
    <message>
        <source>On zoom changed</source>
        <translation>Під час зміни зуму</translation>
    </message>
    <message>
        <source>Wide Dynamic</source>
        <translation>Розширений динамічний діапазон</translation>
    </message>
    <message>
        <source>Icr filter</source>
        <translation>Фільтр ICR</translation>
    </message>
    <message>
        <source>Night Cam</source>
        <translation>Нічна камера</translation>
    </message>
    <message>
        <source>NUC Type</source>
        <translation>Тип NUC</translation>
    </message>
    <message>
        <source>white hot</source>
        <translation>Білий — гарячий</translation>
    </message>
    <message>
        <source>Black hot</source>
        <translation>Чорний — гарячий</translation>
    </message>
    <message>
        <source>Custum palette</source>
        <translation>Власна палітра</translation>
    </message>
    <message>
        <source>Video Processing</source>
        <translation>Обробка відео</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Стабілізація</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Ніч</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Стилі</translation>
    </message>
    <message>
        <source>Navigation settings</source>
        <translation>Налаштування навігації</translation>
    </message>
    <message>
        <source>Navigation mode: </source>
        <translation>Режим навігації: </translation>
    </message>
    <message>
        <source>NavBox  </source>
        <translation>NavBox  </translation>
    </message>
    <message>
        <source>  Other</source>
        <translation>  Інше</translation>
    </message>
    <message>
        <source>Laser Striker</source>
        <translation>Лазерний цілевказівник</translation>
    </message>
    <message>
        <source>Pulse code:</source>
        <translation>Код імпульсів:</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Зарядити</translation>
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
        <translation>Постріл</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Джойстик</translation>
    </message>
    <message>
        <source>Velocity pan</source>
        <translation>Швидкість за азимутом</translation>
    </message>
    <message>
        <source>Velocity tilt</source>
        <translation>Швидкість за кутом місця</translation>
    </message>
    <message>
        <source>Reverse command</source>
        <translation>Інвертувати керування</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Супровід</translation>
    </message>
    <message>
        <source>BBox Width</source>
        <translation>Ширина рамки</translation>
    </message>
    <message>
        <source>BBox Height</source>
        <translation>Висота рамки</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Localy</source>
        <translation>Локально</translation>
    </message>
    <message>
        <source>On Ferrolt</source>
        <translation>На Ferrolt</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>СТОП</translation>
    </message>
    <message>
        <source>Nuc IR lens + Gimbal</source>
        <translation>NUC ІЧ-об&apos;єктива + гімбала</translation>
    </message>
    <message>
        <source>Nuc IR lens</source>
        <translation>NUC ІЧ-об&apos;єктива</translation>
    </message>
    <message>
        <source>Nuc Gimbal</source>
        <translation>NUC гімбала</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Auto 1hz</source>
        <translation>Авто 1 Гц</translation>
    </message>
    <message>
        <source>Auto 4hz</source>
        <translation>Авто 4 Гц</translation>
    </message>
    <message>
        <source>Auto 10hz</source>
        <translation>Авто 10 Гц</translation>
    </message>
    <message>
        <source>Auto 20hz</source>
        <translation>Авто 20 Гц</translation>
    </message>
    <message>
        <source>Fire 15s</source>
        <translation>Постріл 15 с</translation>
    </message>
    <message>
        <source>Fire 25s</source>
        <translation>Постріл 25 с</translation>
    </message>
    <message>
        <source>Fire 35s</source>
        <translation>Постріл 35 с</translation>
    </message>
    <message>
        <source>Fire 50s</source>
        <translation>Постріл 50 с</translation>
    </message>
    <message>
        <source>The control settings could not be saved to %1. Free some disk space or make the file writable; the values stay in the controls and are saved at the next change.</source>
        <translation>Не вдалося зберегти налаштування керування в %1. Звільніть місце на диску або зробіть файл доступним для запису; значення залишаються в елементах керування й будуть збережені під час наступної зміни.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
</context>
<context>
    <name>DebugAndTuning</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>DebugLogWindow</name>
    <message>
        <source>Choisir un fichier de log</source>
        <translation>Виберіть файл журналу</translation>
    </message>
    <message>
        <source>Fichiers texte (*.txt);;Tous (*.*)</source>
        <translation>Текстові файли (*.txt);;Усі (*.*)</translation>
    </message>
    <message>
        <source>Console de debug - QLoggingCategory</source>
        <translation>Консоль налагодження - QLoggingCategory</translation>
    </message>
    <message>
        <source>Filtrer les catégories...</source>
        <translation>Фільтрувати категорії...</translation>
    </message>
    <message>
        <source>Tout activer</source>
        <translation>Увімкнути всі</translation>
    </message>
    <message>
        <source>Tout désactiver</source>
        <translation>Вимкнути всі</translation>
    </message>
    <message>
        <source>Auto-scroll</source>
        <translation>Автопрокручування</translation>
    </message>
    <message>
        <source>Enregistrer dans un fichier</source>
        <translation>Зберігати у файл</translation>
    </message>
    <message>
        <source>Chemin du fichier log</source>
        <translation>Шлях до файлу журналу</translation>
    </message>
    <message>
        <source>Mo/session</source>
        <translation>МБ/сеанс</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Категорія</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Увімкнено</translation>
    </message>
</context>
<context>
    <name>DeviceLinker</name>
    <message>
        <source>Port UDP utilise</source>
        <translation>UDP-порт зайнятий</translation>
    </message>
    <message>
        <source>Le port UDP %1 est deja utilise par:
%2

Voulez-vous fermer ce(s) processus et reessayer ?</source>
        <translation>UDP-порт %1 уже використовується:
%2

Закрити ці процеси й спробувати ще раз?</translation>
    </message>
</context>
<context>
    <name>DeviceRequestHandlers</name>
    <message>
        <source>Update</source>
        <translation>Оновлення</translation>
    </message>
    <message>
        <source>No IP address found for the selected device.</source>
        <translation>Для вибраного пристрою не знайдено IP-адреси.</translation>
    </message>
    <message>
        <source>Update manifest not available yet.</source>
        <translation>Маніфест оновлення ще недоступний.</translation>
    </message>
    <message>
        <source>No compatible update package found.</source>
        <translation>Сумісного пакета оновлення не знайдено.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфігурація</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>Приєднання до мережі</translation>
    </message>
    <message>
        <source>The device address %1 is not an IPv4 address: its network cannot be joined.</source>
        <translation>Адреса пристрою %1 не є адресою IPv4: приєднатися до його мережі неможливо.</translation>
    </message>
    <message>
        <source>Ferrolt - Configuration</source>
        <translation>Ferrolt - Конфігурація</translation>
    </message>
</context>
<context>
    <name>DropArea</name>
    <message>
        <source>Supprimer ce fichier</source>
        <translation>Вилучити цей файл</translation>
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
        <translation>Дія</translation>
    </message>
    <message>
        <source>&lt;par défaut&gt;</source>
        <translation>&lt;типово&gt;</translation>
    </message>
</context>
<context>
    <name>Gamepad::DeviceItemDelegate</name>
    <message>
        <source>&lt;Sans nom&gt;</source>
        <translation>&lt;Без назви&gt;</translation>
    </message>
    <message>
        <source>No controls</source>
        <translation>Немає елементів керування</translation>
    </message>
    <message>
        <source>Désélectionner</source>
        <translation>Зняти вибір</translation>
    </message>
    <message>
        <source>Sélectionner</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Configurer</source>
        <translation>Налаштувати</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Interface: connecté</source>
        <translation>Інтерфейс: підключено</translation>
    </message>
    <message>
        <source>Interface: connexion en cours</source>
        <translation>Інтерфейс: підключення</translation>
    </message>
    <message>
        <source>Interface: déconnecté</source>
        <translation>Інтерфейс: відключено</translation>
    </message>
</context>
<context>
    <name>GamepadDefinder</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Chargement</source>
        <translation>Завантаження</translation>
    </message>
    <message>
        <source>Impossible de charger la configuration : %1</source>
        <translation>Не вдається завантажити конфігурацію: %1</translation>
    </message>
    <message>
        <source>Format de configuration non reconnu.</source>
        <translation>Формат конфігурації не розпізнано.</translation>
    </message>
    <message>
        <source>Sauvegarde</source>
        <translation>Збереження</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Nouveau gamepad</source>
        <translation>Новий геймпад</translation>
    </message>
    <message>
        <source>Nom du gamepad :</source>
        <translation>Назва геймпада:</translation>
    </message>
    <message>
        <source>Choisir l’image du gamepad</source>
        <translation>Виберіть зображення геймпада</translation>
    </message>
    <message>
        <source>Association</source>
        <translation>Прив&apos;язка</translation>
    </message>
    <message>
        <source>Cette manette est déjà associée à un autre profil.</source>
        <translation>Цей геймпад уже прив&apos;язано до іншого профілю.</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Створення</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Nouveau nom :</source>
        <translation>Нова назва:</translation>
    </message>
    <message>
        <source>Impossible d’écrire meta.json : %1</source>
        <translation>Не вдається записати meta.json: %1</translation>
    </message>
    <message>
        <source>Choisir une nouvelle image</source>
        <translation>Виберіть нове зображення</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Дублювати</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Supprimer « %1 » ?</source>
        <translation>Видалити «%1»?</translation>
    </message>
    <message>
        <source>Nouveau…</source>
        <translation>Новий…</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>Перейменувати…</translation>
    </message>
    <message>
        <source>Changer l’image…</source>
        <translation>Змінити зображення…</translation>
    </message>
    <message>
        <source>Couverture complète</source>
        <translation>Повне покриття</translation>
    </message>
    <message>
        <source>Toutes les manettes actuellement connectées sont déjà associées à des profils.</source>
        <translation>Усі підключені зараз геймпади вже прив&apos;язано до профілів.</translation>
    </message>
    <message>
        <source>« %1 » est déjà associé à un autre profil.</source>
        <translation>«%1» уже прив&apos;язано до іншого профілю.</translation>
    </message>
    <message>
        <source>Association manette</source>
        <translation>Прив&apos;язка геймпада</translation>
    </message>
    <message>
        <source>Toutes les manettes connectées sont déjà associées.
Vous pouvez créer un profil sans liaison et l’associer plus tard.</source>
        <translation>Усі підключені геймпади вже прив&apos;язано.
Ви можете створити профіль без геймпада й прив&apos;язати його пізніше.</translation>
    </message>
    <message>
        <source>Choisir la manette à lier :</source>
        <translation>Виберіть геймпад для прив&apos;язки:</translation>
    </message>
    <message>
        <source>Gâchette détectée</source>
        <translation>Виявлено курок</translation>
    </message>
    <message>
        <source>Cette gâchette envoie un axe (%1) et un bouton (%2).
Que souhaitez-vous utiliser ?</source>
        <translation>Цей курок надсилає вісь (%1) і кнопку (%2).
Що ви хочете використовувати?</translation>
    </message>
    <message>
        <source>Utiliser l’axe (%1)</source>
        <translation>Використовувати вісь (%1)</translation>
    </message>
    <message>
        <source>Utiliser le bouton (%1)</source>
        <translation>Використовувати кнопку (%1)</translation>
    </message>
    <message>
        <source>Se souvenir pour « %1 »</source>
        <translation>Запам&apos;ятати для «%1»</translation>
    </message>
    <message>
        <source>Impossible d’écrire %1</source>
        <translation>Не вдається записати %1</translation>
    </message>
    <message>
        <source>Impossible d’écrire la configuration par défaut : %1</source>
        <translation>Не вдається записати типову конфігурацію: %1</translation>
    </message>
    <message>
        <source>Echec ecriture mapping : %1</source>
        <translation>Не вдалося записати призначення: %1</translation>
    </message>
    <message>
        <source> (copie)</source>
        <translation> (копія)</translation>
    </message>
    <message>
        <source>Impossible de copier la configuration.</source>
        <translation>Не вдається скопіювати конфігурацію.</translation>
    </message>
    <message>
        <source>Echec copie mapping : %1</source>
        <translation>Не вдалося скопіювати призначення: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde config : %1</source>
        <translation>Не вдалося зберегти конфігурацію: %1</translation>
    </message>
    <message>
        <source>Echec sauvegarde mapping : %1</source>
        <translation>Не вдалося зберегти призначення: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde meta : %1</source>
        <translation>Не вдалося зберегти meta.json: %1</translation>
    </message>
    <message>
        <source>Écriture incomplète dans %1</source>
        <translation>Неповний запис у %1</translation>
    </message>
    <message>
        <source>Impossible d’ouvrir %1</source>
        <translation>Не вдається відкрити %1</translation>
    </message>
    <message>
        <source>pas un objet</source>
        <translation>не об&apos;єкт</translation>
    </message>
    <message>
        <source>JSON invalide dans %1 (%2)</source>
        <translation>Недійсний JSON у %1 (%2)</translation>
    </message>
    <message>
        <source>Impossible de copier l’image %1 vers %2</source>
        <translation>Не вдається скопіювати зображення %1 до %2</translation>
    </message>
    <message>
        <source>Échec écriture image %1 (%2)</source>
        <translation>Не вдалося записати зображення %1 (%2)</translation>
    </message>
    <message>
        <source>Image
absente</source>
        <translation>Немає
зображення</translation>
    </message>
    <message>
        <source>Overlay vide.</source>
        <translation>Порожнє накладання.</translation>
    </message>
    <message>
        <source>Importer…</source>
        <translation>Імпортувати…</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>Експортувати…</translation>
    </message>
    <message>
        <source>Snapshot PNG…</source>
        <translation>Знімок PNG…</translation>
    </message>
    <message>
        <source>Snapshots PNG (tous)</source>
        <translation>Знімки PNG (усі)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Імпортувати</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експортувати</translation>
    </message>
    <message>
        <source>Ce profil est associé à une manette. Le copier/coller n’est disponible que pour les profils non liés.</source>
        <translation>Цей профіль прив&apos;язано до геймпада. Копіювання та вставлення доступні лише для неприв&apos;язаних профілів.</translation>
    </message>
    <message>
        <source>Exporter le gamepad</source>
        <translation>Експортувати геймпад</translation>
    </message>
    <message>
        <source>Configuration Talvek (*.talvek.json)</source>
        <translation>Конфігурація Talvek (*.talvek.json)</translation>
    </message>
    <message>
        <source>Échec export : %1</source>
        <translation>Помилка експорту: %1</translation>
    </message>
    <message>
        <source>Importer un gamepad</source>
        <translation>Імпортувати геймпад</translation>
    </message>
    <message>
        <source>Configuration Talvek (*.talvek.json);;JSON (*.json)</source>
        <translation>Конфігурація Talvek (*.talvek.json);;JSON (*.json)</translation>
    </message>
    <message>
        <source>fichier trop volumineux</source>
        <translation>файл завеликий</translation>
    </message>
    <message>
        <source>Ce fichier est lié à une manette. Le coller/importe n’est autorisé que pour des profils non liés.</source>
        <translation>Цей файл прив&apos;язано до геймпада. Вставлення та імпорт дозволені лише для неприв&apos;язаних профілів.</translation>
    </message>
    <message>
        <source>Impossible d’importer ce fichier.</source>
        <translation>Не вдається імпортувати цей файл.</translation>
    </message>
    <message>
        <source>Ce profil est associé à « %1 ». Le copier/coller est réservé aux profils non liés.</source>
        <translation>Цей профіль прив&apos;язано до «%1». Копіювання та вставлення доступні лише для неприв&apos;язаних профілів.</translation>
    </message>
    <message>
        <source>Le presse‑papier ne contient pas de configuration Talvek valide.</source>
        <translation>Буфер обміну не містить дійсної конфігурації Talvek.</translation>
    </message>
    <message>
        <source>Aucune configuration Talvek trouvée dans le presse‑papier.</source>
        <translation>У буфері обміну не знайдено конфігурації Talvek.</translation>
    </message>
    <message>
        <source>Ce profil est lié à une manette. Le coller n’est autorisé que pour des profils non liés.</source>
        <translation>Цей профіль прив&apos;язано до геймпада. Вставлення дозволене лише для неприв&apos;язаних профілів.</translation>
    </message>
    <message>
        <source>Impossible de créer le gamepad à partir des données.</source>
        <translation>Не вдається створити геймпад із даних.</translation>
    </message>
    <message>
        <source>Exporter snapshot PNG</source>
        <translation>Експортувати знімок PNG</translation>
    </message>
    <message>
        <source>Images PNG (*.png)</source>
        <translation>Зображення PNG (*.png)</translation>
    </message>
    <message>
        <source>Snapshot PNG</source>
        <translation>Знімок PNG</translation>
    </message>
    <message>
        <source>Impossible de générer le snapshot : %1</source>
        <translation>Не вдається створити знімок: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde PNG : %1</source>
        <translation>Не вдалося зберегти PNG: %1</translation>
    </message>
    <message>
        <source>Dossier de sortie vide.</source>
        <translation>Порожня вихідна тека.</translation>
    </message>
    <message>
        <source>Impossible de sauvegarder la configuration en cours.</source>
        <translation>Не вдається зберегти поточну конфігурацію.</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier : %1</source>
        <translation>Не вдається створити теку: %1</translation>
    </message>
    <message>
        <source>Choisir un dossier pour les snapshots</source>
        <translation>Виберіть теку для знімків</translation>
    </message>
    <message>
        <source>Snapshots PNG</source>
        <translation>Знімки PNG</translation>
    </message>
    <message>
        <source>Impossible de générer les snapshots.</source>
        <translation>Не вдається створити знімки.</translation>
    </message>
    <message>
        <source>Snapshots générés : %1
Erreurs :
%2</source>
        <translation>Створено знімків: %1
Помилки:
%2</translation>
    </message>
    <message>
        <source>Snapshots générés : %1</source>
        <translation>Створено знімків: %1</translation>
    </message>
    <message>
        <source>Données presse‑papier invalides (%1)</source>
        <translation>Недійсні дані в буфері обміну (%1)</translation>
    </message>
    <message>
        <source>trop volumineuses</source>
        <translation>завеликі</translation>
    </message>
    <message>
        <source>Type inattendu dans le presse‑papier.</source>
        <translation>Неочікуваний тип у буфері обміну.</translation>
    </message>
    <message>
        <source>Gamepad importé</source>
        <translation>Імпортований геймпад</translation>
    </message>
    <message>
        <source>Échec sauvegarde PNG</source>
        <translation>Не вдалося зберегти PNG</translation>
    </message>
    <message>
        <source>Échec écriture image : %1</source>
        <translation>Не вдалося записати зображення: %1</translation>
    </message>
    <message>
        <source>Échec écriture overlay.json : %1</source>
        <translation>Не вдалося записати overlay.json: %1</translation>
    </message>
    <message>
        <source>Échec écriture meta.json : %1</source>
        <translation>Не вдалося записати meta.json: %1</translation>
    </message>
</context>
<context>
    <name>GeoCoder</name>
    <message>
        <source>Adresse introuvable</source>
        <translation>Адресу не знайдено</translation>
    </message>
</context>
<context>
    <name>HandsetComPlugin</name>
    <message>
        <source>Gamepad</source>
        <translation>Геймпад</translation>
    </message>
</context>
<context>
    <name>HardRecording</name>
    <message>
        <source>Le disque est plein : l&apos;enregistrement %1 s&apos;est arrêté.</source>
        <translation>Диск заповнено: запис %1 зупинено.</translation>
    </message>
    <message>
        <source>L&apos;enregistrement %1 s&apos;est arrêté : %2</source>
        <translation>Запис %1 зупинено: %2</translation>
    </message>
</context>
<context>
    <name>InstanceGuard</name>
    <message>
        <source>Le verrou qui garantit une seule instance du programme ne peut pas y être créé.
Démarrage annulé.</source>
        <translation>Блокування, яке обмежує програму одним екземпляром, не вдається там створити.
Запуск скасовано.</translation>
    </message>
    <message>
        <source>%1 déjà en cours</source>
        <translation>%1 уже запущено</translation>
    </message>
    <message>
        <source>Une autre instance de %1 est en cours d&apos;exécution.
Voulez-vous la fermer et démarrer cette instance ?</source>
        <translation>Запущено інший екземпляр %1.
Закрити його й запустити цей екземпляр?</translation>
    </message>
    <message>
        <source>Impossible de fermer l&apos;autre instance.
Démarrage annulé.</source>
        <translation>Не вдається закрити інший екземпляр.
Запуск скасовано.</translation>
    </message>
</context>
<context>
    <name>InteractiveOverlay</name>
    <message>
        <source>Action</source>
        <translation>Дія</translation>
    </message>
    <message>
        <source>Ajouter une pastille ici</source>
        <translation>Додати мітку тут</translation>
    </message>
    <message>
        <source>Charger fonctions (ref)...</source>
        <translation>Завантажити функції (ref)...</translation>
    </message>
    <message>
        <source>Exporter mapping JSON...</source>
        <translation>Експортувати призначення в JSON...</translation>
    </message>
    <message>
        <source>Charger fonctions (ref)</source>
        <translation>Завантажити функції (ref)</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Функції</translation>
    </message>
    <message>
        <source>No &apos;ref&apos; array found in %1</source>
        <translation>У %1 не знайдено масиву &apos;ref&apos;</translation>
    </message>
    <message>
        <source>Loaded %1 functions</source>
        <translation>Завантажено функцій: %1</translation>
    </message>
    <message>
        <source>Exporter mapping JSON</source>
        <translation>Експортувати призначення в JSON</translation>
    </message>
    <message>
        <source>Exporter mapping</source>
        <translation>Експортувати призначення</translation>
    </message>
    <message>
        <source>%1 could not be read: it is kept as %2.</source>
        <translation>Не вдалося прочитати %1: файл збережено як %2.</translation>
    </message>
    <message>
        <source>Mapping exported to %1</source>
        <translation>Призначення експортовано до %1</translation>
    </message>
</context>
<context>
    <name>JsonSchemaForm</name>
    <message>
        <source>Nouvelle clé…</source>
        <translation>Новий ключ…</translation>
    </message>
    <message>
        <source>Valeur (JSON)…</source>
        <translation>Значення (JSON)…</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Propriété libre</source>
        <translation>Довільна властивість</translation>
    </message>
    <message>
        <source>Nouvelle entrée</source>
        <translation>Новий запис</translation>
    </message>
    <message>
        <source>Clé : %1</source>
        <translation>Ключ: %1</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Élément %1</source>
        <translation>Елемент %1</translation>
    </message>
</context>
<context>
    <name>LinkerDeviceModel</name>
    <message>
        <source>Liste des équipements</source>
        <translation>Список пристроїв</translation>
    </message>
    <message>
        <source>Le fichier des équipements %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</source>
        <translation>Файл пристроїв %1 не читається: його відкладено як %2, список починається порожнім.</translation>
    </message>
    <message>
        <source>Le fichier des équipements %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</source>
        <translation>Файл пристроїв %1 не читається, і його не вдалося відкласти: список починається порожнім.</translation>
    </message>
    <message>
        <source>le dossier %1 ne peut être créé.</source>
        <translation>не вдається створити теку %1.</translation>
    </message>
    <message>
        <source>La liste des équipements n&apos;a pas pu être enregistrée : %1

Tant qu&apos;elle ne peut pas l&apos;être, ses changements (équipements supprimés, noms, sélection) seront perdus à la fermeture.</source>
        <translation>Не вдалося зберегти список пристроїв: %1

Доки це неможливо, його зміни (вилучені пристрої, назви, вибір) буде втрачено під час закриття програми.</translation>
    </message>
    <message>
        <source>Liste des manettes</source>
        <translation>Список геймпадів</translation>
    </message>
    <message>
        <source>Le fichier des manettes %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</source>
        <translation>Файл геймпадів %1 не читається: його відкладено як %2, список починається порожнім.</translation>
    </message>
    <message>
        <source>Le fichier des manettes %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</source>
        <translation>Файл геймпадів %1 не читається, і його не вдалося відкласти: список починається порожнім.</translation>
    </message>
</context>
<context>
    <name>ListWidgetWidget</name>
    <message>
        <source>Ajouter une ligne</source>
        <translation>Додати рядок</translation>
    </message>
    <message>
        <source>Supprimer la sélection</source>
        <translation>Вилучити вибране</translation>
    </message>
    <message>
        <source>Nouvelle entrée</source>
        <translation>Новий запис</translation>
    </message>
    <message>
        <source>Libellé :</source>
        <translation>Підпис:</translation>
    </message>
</context>
<context>
    <name>LockProblem</name>
    <message>
        <source>Le dossier %1 est en lecture seule.</source>
        <translation>Тека %1 доступна лише для читання.</translation>
    </message>
    <message>
        <source>Accès refusé au dossier %1.</source>
        <translation>Доступ до теки %1 заборонено.</translation>
    </message>
    <message>
        <source>Le disque du dossier %1 est plein.</source>
        <translation>Диск теки %1 заповнено.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être créé.</source>
        <translation>Не вдалося створити файл %1.</translation>
    </message>
</context>
<context>
    <name>LoginMenu</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>SignIn</source>
        <translation>Реєстрація</translation>
    </message>
    <message>
        <source>LogIn</source>
        <translation>Вхід</translation>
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
        <translation>Повноекранний режим</translation>
    </message>
</context>
<context>
    <name>ManetteConfigurationWidget</name>
    <message>
        <source>Gamepad</source>
        <translation>Геймпад</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфігурація</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Призначення</translation>
    </message>
    <message>
        <source>Action designer</source>
        <translation>Конструктор дій</translation>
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
        <translation>Карти</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Lien URL</source>
        <translation>URL-посилання</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Нова</translation>
    </message>
    <message>
        <source>Ajouter / Mettre à jour</source>
        <translation>Додати / Оновити</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Zones hors-ligne</source>
        <translation>Офлайн-зони</translation>
    </message>
    <message>
        <source>Carte / Zone</source>
        <translation>Карта / Зона</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Зум</translation>
    </message>
    <message>
        <source>Tuiles</source>
        <translation>Тайли</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Експортувати</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Зона %1</translation>
    </message>
</context>
<context>
    <name>MapConfig</name>
    <message>
        <source>Zones off-ligne</source>
        <translation>Офлайн-зони</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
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
        <translation>Імпортувати офлайн-карту</translation>
    </message>
    <message>
        <source>Zoom %1  ·  %2 zone(s)  ·  %3</source>
        <translation>Зум %1  ·  зон: %2  ·  %3</translation>
    </message>
    <message>
        <source>Carte inconnue</source>
        <translation>Невідома карта</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>Зум %1</translation>
    </message>
    <message>
        <source>X %1-%2  ·  Y %3-%4  ·  Zoom %5</source>
        <translation>X %1-%2  ·  Y %3-%4  ·  Зум %5</translation>
    </message>
    <message>
        <source>Zones offline (%1) - %2 tuiles - %3</source>
        <translation>Офлайн-зони (%1) - тайлів: %2 - %3</translation>
    </message>
    <message>
        <source>Supprimer la selection</source>
        <translation>Видалити вибране</translation>
    </message>
    <message>
        <source>Exporter en .pirrak</source>
        <translation>Експортувати як .pirrak</translation>
    </message>
    <message>
        <source>Importer un .pirrak</source>
        <translation>Імпортувати .pirrak</translation>
    </message>
    <message>
        <source>Supprimer toutes les zones z%1</source>
        <translation>Видалити всі зони z%1</translation>
    </message>
    <message>
        <source>Exporter zones en .pirrak</source>
        <translation>Експортувати зони як .pirrak</translation>
    </message>
    <message>
        <source>Échec de l&apos;export .pirrak</source>
        <translation>Помилка експорту .pirrak</translation>
    </message>
    <message>
        <source>Importer des zones .pirrak</source>
        <translation>Імпортувати зони .pirrak</translation>
    </message>
    <message>
        <source>Aucune zone importée</source>
        <translation>Жодної зони не імпортовано</translation>
    </message>
    <message>
        <source>Fichier Pirrak (*.pirrak)</source>
        <translation>Файл Pirrak (*.pirrak)</translation>
    </message>
    <message>
        <source>Export .pirrak : téléchargement des tuiles manquantes...</source>
        <translation>Експорт .pirrak: завантаження відсутніх тайлів...</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>MapZoneCard</name>
    <message>
        <source>Carte #%1</source>
        <translation>Карта № %1</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>Зум %1</translation>
    </message>
    <message>
        <source>Tuiles : %1</source>
        <translation>Тайлів: %1</translation>
    </message>
    <message>
        <source>Élévation : 0</source>
        <translation>Рельєф: 0</translation>
    </message>
    <message>
        <source>Élévation : %1</source>
        <translation>Рельєф: %1</translation>
    </message>
    <message>
        <source>Taille : %1</source>
        <translation>Розмір: %1</translation>
    </message>
</context>
<context>
    <name>MediaExplorerWidget</name>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Téléchargement terminé.</source>
        <translation>Завантаження завершено.</translation>
    </message>
    <message>
        <source>Downloading %1 (%2/%3)</source>
        <translation>Завантаження %1 (%2/%3)</translation>
    </message>
    <message>
        <source>Cannot write to %1.</source>
        <translation>Не вдається записати в %1.</translation>
    </message>
    <message>
        <source>Download failed to start.</source>
        <translation>Не вдалося почати завантаження.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Помилка завантаження: %1</translation>
    </message>
    <message>
        <source>Télécharger</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Terminé.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>Import terminé.</source>
        <translation>Вивантаження завершено.</translation>
    </message>
    <message>
        <source>MEDIA EXPLORER</source>
        <translation>ПРОВІДНИК МЕДІА</translation>
    </message>
    <message>
        <source>REMOTE STORAGE</source>
        <translation>ВІДДАЛЕНЕ СХОВИЩЕ</translation>
    </message>
    <message>
        <source>REMOTE</source>
        <translation>ВІДДАЛЕНО</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Chemin distant…</source>
        <translation>Віддалений шлях…</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Modifié le</source>
        <translation>Змінено</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Тека</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>Медіа</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments ?</source>
        <translation>Справді видалити ці елементи?</translation>
    </message>
    <message>
        <source>Nouveau nom :</source>
        <translation>Нова назва:</translation>
    </message>
    <message>
        <source>Save Media</source>
        <translation>Зберегти медіафайл</translation>
    </message>
    <message>
        <source>Select download folder</source>
        <translation>Виберіть теку для завантаження</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Зберегти як</translation>
    </message>
</context>
<context>
    <name>MediaPageWidget</name>
    <message>
        <source>No device selected</source>
        <translation>Пристрій не вибрано</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Підключення...</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>Помилка входу: %1</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Сеанс закінчився</translation>
    </message>
</context>
<context>
    <name>MediaService</name>
    <message>
        <source>le fichier temporaire ne peut être créé : %1</source>
        <translation>не вдається створити тимчасовий файл: %1</translation>
    </message>
    <message>
        <source>le fichier temporaire ne peut être écrit : %1</source>
        <translation>не вдається записати тимчасовий файл: %1</translation>
    </message>
    <message>
        <source>aucun téléchargement dans %1</source>
        <translation>немає завантаження в %1</translation>
    </message>
</context>
<context>
    <name>NetworkJoinDialog</name>
    <message>
        <source>Network Join - %1</source>
        <translation>Приєднання до мережі - %1</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>Приєднання до мережі</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Пристрій: %1</translation>
    </message>
    <message>
        <source>Interface: &lt;unknown&gt;</source>
        <translation>Інтерфейс: &lt;невідомий&gt;</translation>
    </message>
    <message>
        <source>Interface: %1</source>
        <translation>Інтерфейс: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Помилка: %1</translation>
    </message>
    <message>
        <source>no network interface is named %1.</source>
        <translation>немає мережевого інтерфейсу з назвою %1.</translation>
    </message>
    <message>
        <source>Failed to request elevation.</source>
        <translation>Не вдалося запросити підвищення прав.</translation>
    </message>
    <message>
        <source>Failed to start the network tool.</source>
        <translation>Не вдалося запустити мережевий інструмент.</translation>
    </message>
</context>
<context>
    <name>OnboardAccountBar</name>
    <message>
        <source>Compte du calculateur de bord :</source>
        <translation>Обліковий запис бортового комп&apos;ютера:</translation>
    </message>
    <message>
        <source>E-mail de l’API</source>
        <translation>E-mail API</translation>
    </message>
    <message>
        <source>Mot de passe de l’API</source>
        <translation>Пароль API</translation>
    </message>
    <message>
        <source>Mot de passe sudo</source>
        <translation>Пароль sudo</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>Підключитися</translation>
    </message>
    <message>
        <source>Connexion…</source>
        <translation>Підключення…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>Підключено</translation>
    </message>
    <message>
        <source>Connexion refusée : saisissez l’e-mail et le mot de passe de l’API du calculateur de bord</source>
        <translation>Вхід відхилено: введіть e-mail і пароль API бортового комп&apos;ютера</translation>
    </message>
    <message>
        <source>Connexion refusée : vérifiez l’e-mail et le mot de passe de l’API (%1)</source>
        <translation>Вхід відхилено: перевірте e-mail і пароль API (%1)</translation>
    </message>
    <message>
        <source>Pas de réponse du calculateur de bord : vérifiez son adresse et le réseau (%1)</source>
        <translation>Бортовий комп’ютер не відповідає: перевірте його адресу та мережу (%1)</translation>
    </message>
    <message>
        <source>Session expirée : reconnexion…</source>
        <translation>Сеанс закінчився: повторне підключення…</translation>
    </message>
</context>
<context>
    <name>OsdOverlayConfiguration</name>
    <message>
        <source>Chargement de l&apos;éditeur…</source>
        <translation>Завантаження редактора…</translation>
    </message>
</context>
<context>
    <name>PackageUpdateWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Package:</source>
        <translation>Пакет:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версія:</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Примітки до випуску</translation>
    </message>
    <message>
        <source>System Informations:</source>
        <translation>Відомості про систему:</translation>
    </message>
    <message>
        <source>Installer Informations</source>
        <translation>Відомості про інсталятор</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Оновлення</translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation>Підпис:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Стан:</translation>
    </message>
    <message>
        <source>Connexion en cours…</source>
        <translation>Підключення…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>Підключено</translation>
    </message>
    <message>
        <source>Déconnecté</source>
        <translation>Відключено</translation>
    </message>
    <message>
        <source>Sélectionner le paquet .deb</source>
        <translation>Виберіть пакет .deb</translation>
    </message>
    <message>
        <source>Nom de fichier invalide</source>
        <translation>Недійсна назва файлу</translation>
    </message>
    <message>
        <source>Le nom du fichier .deb ne doit pas contenir d&apos;espace.
Veuillez le renommer puis reessayer.</source>
        <translation>Назва файлу .deb не повинна містити пробілів.
Перейменуйте його й спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Téléversement du paquet…</source>
        <translation>Вивантаження пакета…</translation>
    </message>
    <message>
        <source>✅ Téléversement terminé</source>
        <translation>✅ Вивантаження завершено</translation>
    </message>
    <message>
        <source>❌ %1</source>
        <translation>❌ %1</translation>
    </message>
    <message>
        <source>Valide</source>
        <translation>Дійсний</translation>
    </message>
    <message>
        <source>KO</source>
        <translation>Недійсний</translation>
    </message>
    <message>
        <source>🛈 Mise à jour disponible</source>
        <translation>🛈 Доступне оновлення</translation>
    </message>
    <message>
        <source>✔️ Déjà à jour</source>
        <translation>✔️ Уже оновлено</translation>
    </message>
    <message>
        <source>Installation en cours...</source>
        <translation>Встановлення...</translation>
    </message>
    <message>
        <source>✅ Installation réussie</source>
        <translation>✅ Встановлення успішне</translation>
    </message>
    <message>
        <source>❌ Échec de l’installation</source>
        <translation>❌ Помилка встановлення</translation>
    </message>
    <message>
        <source>Reconnexion…</source>
        <translation>Повторне підключення…</translation>
    </message>
    <message>
        <source>Session expirée</source>
        <translation>Сеанс закінчився</translation>
    </message>
    <message>
        <source>Connexion refusée: %1</source>
        <translation>Вхід відхилено: %1</translation>
    </message>
</context>
<context>
    <name>PackageUpdater</name>
    <message>
        <source>Un téléversement est déjà en cours</source>
        <translation>Вивантаження вже триває</translation>
    </message>
    <message>
        <source>Le téléversement n’a pas pu démarrer</source>
        <translation>Не вдалося почати вивантаження</translation>
    </message>
    <message>
        <source>Annulé</source>
        <translation>Скасовано</translation>
    </message>
    <message>
        <source>La signature de l’installateur est incorrecte — installation interrompue.</source>
        <translation>Підпис інсталятора неправильний — встановлення перервано.</translation>
    </message>
    <message>
        <source>Phrase magique incorrecte — installation interrompue.</source>
        <translation>Неправильна чарівна фраза — встановлення перервано.</translation>
    </message>
    <message>
        <source>Signature invalide</source>
        <translation>Недійсний підпис</translation>
    </message>
    <message>
        <source>La signature de l’installateur est incorrecte.
Si vous connaissez la phrase magique, vous pouvez forcer l’installation.</source>
        <translation>Підпис інсталятора неправильний.
Якщо ви знаєте чарівну фразу, можна примусово встановити пакет.</translation>
    </message>
    <message>
        <source>Phrase magique requise</source>
        <translation>Потрібна чарівна фраза</translation>
    </message>
    <message>
        <source>Entrez la phrase magique pour poursuivre :</source>
        <translation>Введіть чарівну фразу, щоб продовжити:</translation>
    </message>
    <message>
        <source>Installation annulée</source>
        <translation>Встановлення скасовано</translation>
    </message>
    <message>
        <source>Le paquet reçu par le calculateur de bord n’est pas celui qui a été envoyé (taille ou empreinte)</source>
        <translation>Пакет, отриманий бортовим комп&apos;ютером, не збігається з надісланим (розмір або хеш)</translation>
    </message>
</context>
<context>
    <name>PluginInterface</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Plugin Name</source>
        <translation>Назва плагіна</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Пошук:</translation>
    </message>
</context>
<context>
    <name>PromptDialogs</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Так</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;Ні</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Port UDP %1: %2</source>
        <translation>UDP-порт %1: %2</translation>
    </message>
    <message>
        <source>Impossible de lier le port UDP.</source>
        <translation>Не вдається зайняти UDP-порт.</translation>
    </message>
    <message>
        <source>Fermeture des processus refusée.</source>
        <translation>Закриття процесів відхилено.</translation>
    </message>
    <message>
        <source>Impossible de fermer tous les processus. Le port UDP %1 reste occupe.</source>
        <translation>Не вдається закрити всі процеси. UDP-порт %1 досі зайнятий.</translation>
    </message>
    <message>
        <source>Le port UDP %1 reste occupe.</source>
        <translation>UDP-порт %1 досі зайнятий.</translation>
    </message>
    <message>
        <source>Port UDP utilise</source>
        <translation>UDP-порт зайнятий</translation>
    </message>
    <message>
        <source>MAJ</source>
        <translation>ОНОВ</translation>
    </message>
    <message>
        <source>&lt;Sans nom&gt;</source>
        <translation>&lt;Без назви&gt;</translation>
    </message>
    <message>
        <source>No video</source>
        <translation>Немає відео</translation>
    </message>
    <message>
        <source>DeviceLinker: connecté</source>
        <translation>DeviceLinker: підключено</translation>
    </message>
    <message>
        <source>DeviceLinker: connexion en cours</source>
        <translation>DeviceLinker: підключення</translation>
    </message>
    <message>
        <source>DeviceLinker: déconnecté</source>
        <translation>DeviceLinker: відключено</translation>
    </message>
    <message>
        <source>Mise a jour disponible</source>
        <translation>Доступне оновлення</translation>
    </message>
    <message>
        <source>Mise a jour disponible : %1</source>
        <translation>Доступне оновлення: %1</translation>
    </message>
    <message>
        <source>
Actuel : %1</source>
        <translation>
Поточна: %1</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Зняти вибір</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>Оновити до %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Конфігурація</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>Приєднання до мережі</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапустити</translation>
    </message>
    <message>
        <source>Reseau: sous-reseau different</source>
        <translation>Мережа: інша підмережа</translation>
    </message>
    <message>
        <source>DeviceLinker: echec bind UDP</source>
        <translation>DeviceLinker: не вдалося зайняти UDP-порт</translation>
    </message>
    <message>
        <source>min: %1</source>
        <translation>мін: %1</translation>
    </message>
    <message>
        <source>max: %1</source>
        <translation>макс: %1</translation>
    </message>
    <message>
        <source>def: %1</source>
        <translation>тип.: %1</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>Не вдається відкрити %1</translation>
    </message>
    <message>
        <source>Invalid JSON in %1 (%2)</source>
        <translation>Недійсний JSON у %1 (%2)</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Не вдається записати %1</translation>
    </message>
    <message>
        <source>The file there could not be read nor kept aside as %1.</source>
        <translation>Наявний файл не вдалося ні прочитати, ні відкласти як %1.</translation>
    </message>
</context>
<context>
    <name>ResizableContainer</name>
    <message>
        <source>Détacher / Re-docker</source>
        <translation>Від&apos;єднати / Приєднати знову</translation>
    </message>
</context>
<context>
    <name>RosParamEditorWidget</name>
    <message>
        <source>Cette valeur ne convient pas au type du paramètre (%1) : elle ne sera pas envoyée.</source>
        <translation>Це значення не відповідає типу параметра (%1): його не буде надіслано.</translation>
    </message>
    <message>
        <source>Valeur incomplète ou hors limites : elle ne sera pas envoyée.</source>
        <translation>Неповне значення або значення поза діапазоном: його не буде надіслано.</translation>
    </message>
</context>
<context>
    <name>RosParamValue</name>
    <message>
        <source>valeur</source>
        <translation>значення</translation>
    </message>
    <message>
        <source>vrai ou faux</source>
        <translation>істина або хиба</translation>
    </message>
    <message>
        <source>nombre entier</source>
        <translation>ціле число</translation>
    </message>
    <message>
        <source>nombre décimal</source>
        <translation>десяткове число</translation>
    </message>
    <message>
        <source>texte</source>
        <translation>текст</translation>
    </message>
    <message>
        <source>liste d’octets</source>
        <translation>список байтів</translation>
    </message>
    <message>
        <source>liste de vrai ou faux</source>
        <translation>список значень істина або хиба</translation>
    </message>
    <message>
        <source>liste de nombres entiers</source>
        <translation>список цілих чисел</translation>
    </message>
    <message>
        <source>liste de nombres décimaux</source>
        <translation>список десяткових чисел</translation>
    </message>
    <message>
        <source>liste de textes</source>
        <translation>список текстів</translation>
    </message>
</context>
<context>
    <name>SSDPDeviceFinder</name>
    <message>
        <source>[SSDP] Impossible de joindre le groupe %1 sur les interfaces actives.</source>
        <translation>[SSDP] Не вдається приєднатися до групи %1 на активних інтерфейсах.</translation>
    </message>
    <message>
        <source>[SSDP] listening on %1 multicast %2 (thread %3)</source>
        <translation>[SSDP] listening on %1 multicast %2 (thread %3)</translation>
    </message>
    <message>
        <source>[SSDP] bind(%1) a échoué: %2</source>
        <translation>[SSDP] bind(%1) не вдалося: %2</translation>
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
        <translation>[SSDP] Не вдалося надіслати M-SEARCH: %1</translation>
    </message>
</context>
<context>
    <name>SignUpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Діалог</translation>
    </message>
    <message>
        <source>Pseudo</source>
        <translation>Ім&apos;я користувача</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Ім&apos;я</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Прізвище</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>At list 6 caracters </source>
        <translation>Щонайменше 6 символів </translation>
    </message>
    <message>
        <source>Both passwords don&apos;t match</source>
        <translation>Паролі не збігаються</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Користувач</translation>
    </message>
    <message>
        <source>Dev</source>
        <translation>Розробник</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Адміністратор</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Вхід</translation>
    </message>
    <message>
        <source>Inscription</source>
        <translation>Реєстрація</translation>
    </message>
    <message>
        <source>Connexion</source>
        <translation>Вхід</translation>
    </message>
    <message>
        <source>Créer le compte</source>
        <translation>Створити обліковий запис</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>Увійти</translation>
    </message>
    <message>
        <source>Champs manquants</source>
        <translation>Не заповнено поля</translation>
    </message>
    <message>
        <source>Veuillez saisir le pseudo et le mot de passe.</source>
        <translation>Введіть ім&apos;я користувача та пароль.</translation>
    </message>
    <message>
        <source>Échec connexion</source>
        <translation>Помилка входу</translation>
    </message>
    <message>
        <source>Pseudo ou mot de passe incorrect.</source>
        <translation>Неправильне ім&apos;я користувача або пароль.</translation>
    </message>
    <message>
        <source>Ce pseudo est déjà utilisé.</source>
        <translation>Це ім&apos;я користувача вже зайняте.</translation>
    </message>
    <message>
        <source>Le mot de passe doit contenir au moins 6 caractères.</source>
        <translation>Пароль має містити щонайменше 6 символів.</translation>
    </message>
    <message>
        <source>Erreur interne durant l’enregistrement.</source>
        <translation>Внутрішня помилка під час збереження облікового запису.</translation>
    </message>
    <message>
        <source>Confirmation administrateur refusée.</source>
        <translation>Підтвердження адміністратора відхилено.</translation>
    </message>
    <message>
        <source>Aucun compte ne peut être vérifié.</source>
        <translation>Жоден обліковий запис не можна перевірити.</translation>
    </message>
    <message>
        <source>Aucun administrateur ne peut confirmer un compte Dev ou Admin.</source>
        <translation>Немає адміністратора, який може підтвердити обліковий запис Dev або Admin.</translation>
    </message>
    <message>
        <source>Le fichier des comptes était illisible : il a été mis de côté sous %1, et un nouveau fichier a été commencé.</source>
        <translation>Файл облікових записів не читався: його відкладено як %1 і створено новий файл.</translation>
    </message>
    <message>
        <source>Le fichier des comptes %1 est illisible.</source>
        <translation>Файл облікових записів %1 не читається.</translation>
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
        <translation>ОПЕРАЦІЙНИЙ КОМПЛЕКС OMBRIX</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Ініціалізація</translation>
    </message>
</context>
<context>
    <name>Stanag4609</name>
    <message>
        <source>Time (UTC)</source>
        <translation>Час (UTC)</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Сенсор</translation>
    </message>
    <message>
        <source>Platform heading (°)</source>
        <translation>Курс платформи (°)</translation>
    </message>
    <message>
        <source>Pitch (°)</source>
        <translation>Тангаж (°)</translation>
    </message>
    <message>
        <source>Roll (°)</source>
        <translation>Крен (°)</translation>
    </message>
    <message>
        <source>Sensor latitude</source>
        <translation>Широта сенсора</translation>
    </message>
    <message>
        <source>Sensor longitude</source>
        <translation>Довгота сенсора</translation>
    </message>
    <message>
        <source>Sensor altitude (m)</source>
        <translation>Висота сенсора (м)</translation>
    </message>
    <message>
        <source>Slant range (m)</source>
        <translation>Похила дальність (м)</translation>
    </message>
    <message>
        <source>Frame centre latitude</source>
        <translation>Широта центру кадру</translation>
    </message>
    <message>
        <source>Frame centre longitude</source>
        <translation>Довгота центру кадру</translation>
    </message>
    <message>
        <source>VMTI targets</source>
        <translation>Цілі VMTI</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Affiche la console de debug QLoggingCategory.</source>
        <translation>Показує консоль налагодження QLoggingCategory.</translation>
    </message>
    <message>
        <source>Le fichier des réglages %1 est en partie illisible et n&apos;a pas pu être copié : les réglages illisibles seront perdus à la prochaine modification.</source>
        <translation>Файл налаштувань %1 частково не читається, і його не вдалося скопіювати: нечитабельні налаштування буде втрачено під час наступної зміни.</translation>
    </message>
    <message>
        <source>Le fichier des réglages %1 est en partie illisible : une copie en a été gardée sous %2. Les réglages illisibles reprennent leur valeur par défaut.</source>
        <translation>Файл налаштувань %1 частково не читається: копію збережено як %2. Нечитабельні налаштування повертаються до типових значень.</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Налаштування</translation>
    </message>
</context>
<context>
    <name>SystemControlClient</name>
    <message numerus="yes">
        <source>the onboard computer at %1 did not answer within %n s</source>
        <translation>
            <numerusform>бортовий комп&apos;ютер за адресою %1 не відповів протягом %n секунди</numerusform>
            <numerusform>бортовий комп&apos;ютер за адресою %1 не відповів протягом %n секунд</numerusform>
            <numerusform>бортовий комп&apos;ютер за адресою %1 не відповів протягом %n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemInfoOverlay</name>
    <message>
        <source>Laser armé</source>
        <translation>Лазер заряджено</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Азимут</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Кут місця</translation>
    </message>
    <message>
        <source>Dérive détectée</source>
        <translation>Виявлено дрейф</translation>
    </message>
</context>
<context>
    <name>SystemTabWidget</name>
    <message>
        <source>CPU load</source>
        <translation>Навантаження CPU</translation>
    </message>
    <message>
        <source>GPU load</source>
        <translation>Навантаження GPU</translation>
    </message>
    <message>
        <source>CPU temp</source>
        <translation>Темп. CPU</translation>
    </message>
    <message>
        <source>GPU temp</source>
        <translation>Темп. GPU</translation>
    </message>
    <message>
        <source>RAM usage</source>
        <translation>Використання RAM</translation>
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
        <translation>Очікування підключення...</translation>
    </message>
    <message>
        <source>CPU%1</source>
        <translation>CPU%1</translation>
    </message>
    <message>
        <source>CPU avg</source>
        <translation>CPU сер.</translation>
    </message>
    <message>
        <source>Now: --</source>
        <translation>Зараз: --</translation>
    </message>
    <message>
        <source>Cursor: --</source>
        <translation>Курсор: --</translation>
    </message>
    <message>
        <source>Cursor: %1 s</source>
        <translation>Курсор: %1 с</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Серії</translation>
    </message>
    <message>
        <source>Follow live</source>
        <translation>Стежити наживо</translation>
    </message>
    <message>
        <source>Now: %1 s</source>
        <translation>Зараз: %1 с</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Налаштування мережі</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>IP/CIDR</source>
        <translation>IP/CIDR</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Відключено</translation>
    </message>
    <message>
        <source>Invalid IP/CIDR: %1 (expected an address and prefix such as 192.168.1.10/24)</source>
        <translation>Недійсний IP/CIDR: %1 (очікується адреса з префіксом, напр. 192.168.1.10/24)</translation>
    </message>
    <message>
        <source>Invalid gateway: %1 (expected an address such as 192.168.1.1)</source>
        <translation>Недійсний шлюз: %1 (очікується адреса, напр. 192.168.1.1)</translation>
    </message>
    <message>
        <source>Invalid DNS: %1 (expected addresses separated by commas, such as 1.1.1.1,8.8.8.8)</source>
        <translation>Недійсний DNS: %1 (очікуються адреси через кому, напр. 1.1.1.1,8.8.8.8)</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Не підключено</translation>
    </message>
    <message>
        <source>Connection name required</source>
        <translation>Потрібна назва підключення</translation>
    </message>
    <message>
        <source>No network changes</source>
        <translation>Немає змін мережі</translation>
    </message>
    <message>
        <source>Applying network config...</source>
        <translation>Застосування мережевої конфігурації...</translation>
    </message>
    <message>
        <source>Failed to read network info</source>
        <translation>Не вдалося прочитати відомості про мережу</translation>
    </message>
    <message>
        <source>Network config failed</source>
        <translation>Помилка мережевої конфігурації</translation>
    </message>
    <message>
        <source>Network config applied</source>
        <translation>Мережеву конфігурацію застосовано</translation>
    </message>
    <message>
        <source>Private debug</source>
        <translation>Приватне налагодження</translation>
    </message>
    <message>
        <source>Waiting for debug parameters...</source>
        <translation>Очікування параметрів налагодження...</translation>
    </message>
    <message>
        <source>No private debug parameters found</source>
        <translation>Приватних параметрів налагодження не знайдено</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Сеанс закінчився</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>Помилка входу: %1</translation>
    </message>
    <message>
        <source>System logs</source>
        <translation>Системні журнали</translation>
    </message>
    <message>
        <source>Ferrolt Log</source>
        <translation>Журнал Ferrolt</translation>
    </message>
    <message>
        <source>System Load</source>
        <translation>Навантаження системи</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Термінал</translation>
    </message>
    <message>
        <source>Corvane logs</source>
        <translation>Журнали Corvane</translation>
    </message>
    <message>
        <source>Terminal hidden</source>
        <translation>Термінал приховано</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Підключено</translation>
    </message>
    <message>
        <source>System Timeline</source>
        <translation>Системна шкала часу</translation>
    </message>
</context>
<context>
    <name>TalvekMenu</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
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
        <translation>Завдання</translation>
    </message>
    <message>
        <source>Tâche %1</source>
        <translation>Завдання %1</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Дублювати</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Вгору</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Вниз</translation>
    </message>
</context>
<context>
    <name>TaskEditorWidget</name>
    <message>
        <source>Tâche ActionManager</source>
        <translation>Завдання ActionManager</translation>
    </message>
    <message>
        <source>Type de tâche :</source>
        <translation>Тип завдання:</translation>
    </message>
    <message>
        <source>invoke (Objet.methode)</source>
        <translation>invoke (Об&apos;єкт.метод)</translation>
    </message>
    <message>
        <source>prop (Qt property)</source>
        <translation>prop (властивість Qt)</translation>
    </message>
    <message>
        <source>device (setValue)</source>
        <translation>device (setValue)</translation>
    </message>
    <message>
        <source>Objet Qt</source>
        <translation>Об&apos;єкт Qt</translation>
    </message>
    <message>
        <source>Méthode</source>
        <translation>Метод</translation>
    </message>
    <message>
        <source>Propriété</source>
        <translation>Властивість</translation>
    </message>
    <message>
        <source>Value (optionnel)</source>
        <translation>Значення (необов&apos;язково)</translation>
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
        <translation>значення</translation>
    </message>
    <message>
        <source>Ciblage</source>
        <translation>Вибір цілі</translation>
    </message>
    <message>
        <source>Par IDs (deviceId / packetId)</source>
        <translation>За ID (deviceId / packetId)</translation>
    </message>
    <message>
        <source>Par Noms (deviceId / packetId)</source>
        <translation>За назвами (deviceId / packetId)</translation>
    </message>
</context>
<context>
    <name>TaskGroupEditor</name>
    <message>
        <source>Grappe de tâches</source>
        <translation>Група завдань</translation>
    </message>
    <message>
        <source>Ajouter une tâche</source>
        <translation>Додати завдання</translation>
    </message>
    <message>
        <source>Aucune tâche.
Clique sur + pour ajouter.</source>
        <translation>Немає завдань.
Натисніть +, щоб додати.</translation>
    </message>
</context>
<context>
    <name>TerrainRgbProvider</name>
    <message>
        <source>No elevation tile %1/%2/%3</source>
        <translation>Немає тайла рельєфу %1/%2/%3</translation>
    </message>
    <message>
        <source>Missing Mapbox access token</source>
        <translation>Відсутній токен доступу Mapbox</translation>
    </message>
    <message>
        <source>Empty elevation tile %1/%2/%3</source>
        <translation>Порожній тайл рельєфу %1/%2/%3</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Не вдається записати %1</translation>
    </message>
    <message>
        <source>Elevation tile %1/%2/%3: %4</source>
        <translation>Тайл рельєфу %1/%2/%3: %4</translation>
    </message>
    <message>
        <source>Elevation tile %1/%2/%3 is no tile image</source>
        <translation>Тайл рельєфу %1/%2/%3 не є зображенням тайла</translation>
    </message>
</context>
<context>
    <name>TesseraPluginFactory</name>
    <message>
        <source>Tessera plugin does not provide geocoding.</source>
        <translation>Плагін Tessera не підтримує геокодування.</translation>
    </message>
    <message>
        <source>Tessera plugin does not provide routing.</source>
        <translation>Плагін Tessera не підтримує прокладання маршрутів.</translation>
    </message>
    <message>
        <source>Tessera plugin does not provide places.</source>
        <translation>Плагін Tessera не підтримує пошук місць.</translation>
    </message>
</context>
<context>
    <name>TileServerTileFetcher</name>
    <message>
        <source>Tile engine unavailable.</source>
        <translation>Рушій тайлів недоступний.</translation>
    </message>
    <message>
        <source>Unknown map style.</source>
        <translation>Невідомий стиль карти.</translation>
    </message>
    <message>
        <source>Invalid upstream URL.</source>
        <translation>Недійсна URL-адреса вихідного сервера.</translation>
    </message>
    <message>
        <source>Tile URL unresolved.</source>
        <translation>URL-адресу тайла не визначено.</translation>
    </message>
</context>
<context>
    <name>TileServerTiledMapReply</name>
    <message>
        <source>Empty network reply.</source>
        <translation>Порожня відповідь мережі.</translation>
    </message>
    <message>
        <source>Tile reply detached.</source>
        <translation>Відповідь тайла від&apos;єднано.</translation>
    </message>
    <message>
        <source>Tile transfer timed out: no data for %1 ms.</source>
        <translation>Час передавання тайла вичерпано: немає даних протягом %1 мс.</translation>
    </message>
    <message>
        <source>Empty tile payload.</source>
        <translation>Порожні дані тайла.</translation>
    </message>
    <message>
        <source>Tile transfer stopped: %1.</source>
        <translation>Передавання тайла зупинено: %1.</translation>
    </message>
</context>
<context>
    <name>TouchArea</name>
    <message>
        <source>Arrêter l&apos;écoute</source>
        <translation>Зупинити прослуховування</translation>
    </message>
    <message>
        <source>Écouter un nom (vert)</source>
        <translation>Прослуховувати назву (зелений)</translation>
    </message>
    <message>
        <source>Désactiver (gris)</source>
        <translation>Деактивувати (сірий)</translation>
    </message>
    <message>
        <source>Activer (unique, gris)</source>
        <translation>Активувати (одиночний, сірий)</translation>
    </message>
    <message>
        <source>Forme circulaire</source>
        <translation>Кругла форма</translation>
    </message>
    <message>
        <source>Forme ovale</source>
        <translation>Овальна форма</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>Перейменувати…</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Renommer la pastille</source>
        <translation>Перейменувати мітку</translation>
    </message>
    <message>
        <source>Nom :</source>
        <translation>Назва:</translation>
    </message>
</context>
<context>
    <name>UdpPeerDevice</name>
    <message>
        <source>No payload address to send to</source>
        <translation>Немає адреси корисного навантаження для надсилання</translation>
    </message>
</context>
<context>
    <name>UiOverlay</name>
    <message>
        <source>Follow</source>
        <translation>Стежити</translation>
    </message>
</context>
<context>
    <name>UpdateManifest</name>
    <message>
        <source>No compatible update package found.</source>
        <translation>Сумісного пакета оновлення не знайдено.</translation>
    </message>
</context>
<context>
    <name>UserAccess</name>
    <message>
        <source>La session n&apos;a pas pu être enregistrée dans %1 : le disque est plein ou le fichier est en lecture seule. Au prochain démarrage, la session sera celle d&apos;avant ce changement.</source>
        <translation>Не вдалося зберегти сеанс у %1: диск заповнено або файл доступний лише для читання. Під час наступного запуску буде використано сеанс, що був до цієї зміни.</translation>
    </message>
</context>
<context>
    <name>UserMenu</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>À propos de %1</source>
        <translation>Про %1</translation>
    </message>
    <message>
        <source>Déconnexion</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>UserRepository</name>
    <message>
        <source>Le fichier des comptes est occupé par un autre programme. Réessayez.</source>
        <translation>Файл облікових записів використовується іншою програмою. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Les comptes n&apos;ont pas pu être enregistrés.</source>
        <translation>Не вдалося зберегти облікові записи.</translation>
    </message>
    <message>
        <source>Le fichier des comptes %1 est illisible et n&apos;a pas pu être mis de côté.</source>
        <translation>Файл облікових записів %1 не читається, і його не вдалося відкласти.</translation>
    </message>
    <message>
        <source>Ce pseudo est déjà utilisé.</source>
        <translation>Це ім&apos;я користувача вже використовується.</translation>
    </message>
    <message>
        <source>Le compte %1 est endommagé dans le fichier des comptes %2.</source>
        <translation>Обліковий запис %1 пошкоджено у файлі облікових записів %2.</translation>
    </message>
    <message>
        <source>Un compte Dev ou Admin doit être confirmé par un administrateur.</source>
        <translation>Обліковий запис Dev або Admin має підтвердити адміністратор.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Follow us on LinkedIn.</source>
        <translation>Стежте за нами в LinkedIn.</translation>
    </message>
    <message>
        <source>The language could not be saved to %1: it applies until the program ends, and the next start uses the former language. Free some disk space or make the file writable, then choose the language again.</source>
        <translation>Не вдалося зберегти мову в %1: вона діє до закриття програми, а під час наступного запуску буде використано попередню мову. Звільніть місце на диску або зробіть файл доступним для запису, потім виберіть мову знову.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
</context>
<context>
    <name>ZoneArchiveImport</name>
    <message>
        <source>Archive refusée : la carte %1 sort du dossier des tuiles</source>
        <translation>Архів відхилено: карта %1 виходить за межі теки тайлів</translation>
    </message>
    <message>
        <source>Archive refusée : la tuile %1 sort du dossier des tuiles</source>
        <translation>Архів відхилено: тайл %1 виходить за межі теки тайлів</translation>
    </message>
    <message>
        <source>Archive refusée : %1 sort du dossier des tuiles</source>
        <translation>Архів відхилено: %1 виходить за межі теки тайлів</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier de %1</source>
        <translation>Не вдається створити теку для %1</translation>
    </message>
</context>
<context>
    <name>ZoneConfigWidget</name>
    <message>
        <source>Zone hors-ligne</source>
        <translation>Офлайн-зона</translation>
    </message>
    <message>
        <source>Définissez le nom et le zoom puis lancez le téléchargement.</source>
        <translation>Задайте назву та зум, потім почніть завантаження.</translation>
    </message>
    <message>
        <source>Nom de la zone</source>
        <translation>Назва зони</translation>
    </message>
    <message>
        <source>Zoom maximum</source>
        <translation>Максимальний зум</translation>
    </message>
    <message>
        <source>Télécharger également l&apos;élévation</source>
        <translation>Також завантажити рельєф</translation>
    </message>
    <message>
        <source>Cartographie</source>
        <translation>Тайли карти</translation>
    </message>
    <message>
        <source>En attente</source>
        <translation>Очікування</translation>
    </message>
    <message>
        <source>Élévation</source>
        <translation>Рельєф</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>Почати</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Ajustez le nom et lancez le téléchargement.</source>
        <translation>Уточніть назву й почніть завантаження.</translation>
    </message>
    <message>
        <source>Téléchargement en cours...</source>
        <translation>Завантаження...</translation>
    </message>
    <message>
        <source>Zone prête. Fermez pour revenir au configurateur.</source>
        <translation>Зону готово. Закрийте, щоб повернутися до конфігуратора.</translation>
    </message>
    <message>
        <source>Emprise ~%1 × %2
Lat %3 → %4  |  Lon %5 → %6</source>
        <translation>Охоплення ~%1 × %2
Шир %3 → %4  |  Довг %5 → %6</translation>
    </message>
    <message>
        <source>activée</source>
        <translation>увімкнено</translation>
    </message>
    <message>
        <source>désactivée</source>
        <translation>вимкнено</translation>
    </message>
    <message>
        <source>Estimations fournies par le plugin…
Élévation : %1</source>
        <translation>Оцінки, надані плагіном…
Рельєф: %1</translation>
    </message>
    <message>
        <source>Impossible de calculer les estimations.</source>
        <translation>Не вдається обчислити оцінки.</translation>
    </message>
    <message>
        <source>Cartes : %1 tuiles (~%2)
Élévation : %3 tuiles (~%4)
Total estimé : ~%5</source>
        <translation>Карти: тайлів %1 (~%2)
Рельєф: тайлів %3 (~%4)
Орієнтовно всього: ~%5</translation>
    </message>
    <message>
        <source>0 / %1 tuiles</source>
        <translation>0 / %1 тайлів</translation>
    </message>
    <message>
        <source>0 / %1</source>
        <translation>0 / %1</translation>
    </message>
    <message>
        <source>%1 / %2 tuiles</source>
        <translation>%1 / %2 тайлів</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Erreur : %1</source>
        <translation>Помилка: %1</translation>
    </message>
    <message>
        <source>%1 · %2 en échec</source>
        <translation>%1 · %2 з помилкою</translation>
    </message>
</context>
<context>
    <name>ZoneController</name>
    <message>
        <source>Zone %1</source>
        <translation>Зона %1</translation>
    </message>
</context>
</TS>
