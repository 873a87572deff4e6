import { appendFileSync, existsSync, mkdirSync, readdirSync, readFileSync } from "node:fs";
import { userInfo } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, beforeEach, expect, test } from "vitest";

import type { UpdateCheckResult } from "../../ui/bridge/results.ts";
import { built } from "./support/desktop.ts";
import { type Program, targetsGame } from "./support/program.ts";
import { openSettings } from "./support/settings.ts";
import { SettingsPage } from "./support/settings_page.ts";
import { Stage } from "./support/stage.ts";
import { type Certificate, type Responder, UpdateServer } from "./support/update_server.ts";
import { until } from "./support/wait.ts";

const stage = new Stage();
let server: UpdateServer;

beforeAll(async () => {
  server = await UpdateServer.start(stage.desktop);
  server.release(built("trevale-setup.exe"), "99.0.0", "Correções e melhorias.");
});
beforeEach(() => server.reset());
afterAll(() => server?.stop());

const feedPath = "/stable/latest-stable.json";
const manual = "[updates]\nauto_check_enabled = false\n";
// A busy machine can miss the feed's limit by itself. Where that is not the point, the tests ask again.
const tooSlow = "o servidor não concluiu a resposta em 3 s";

const userFolder = (path: string) =>
  join(stage.desktop.env.WINEPREFIX!, "drive_c/users", userInfo().username, path);
const installed = (name = "") => join(userFolder("AppData/Local/Programs/Trevale Macro"), name);
const shortcut = () => userFolder("AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Trevale Macro.lnk");
const staged = () => readdirSync(userFolder("Temp")).filter((name) => name.startsWith("TrevaleMacro-"));
const downloads = () => server.requests.filter(({ url }) => url!.endsWith(".exe"));
const isReplaced = () => readFileSync(installed("trevale.exe")).equals(readFileSync(built("trevale.exe")));

/** Installs a copy that differs from the one on offer, and gives the options that start it. */
async function installOlderCopy() {
  await stage.desktop.run("wine", built("trevale-setup.exe"), "/S");
  appendFileSync(installed("trevale.exe"), "older");
  const dataDir = userFolder("AppData/Local/TrevaleMacro");
  mkdirSync(dataDir, { recursive: true });
  return { executable: installed("trevale.exe"), dataDir, env: server.environment };
}

async function expectHandOver(program: Program): Promise<void> {
  expect(await program.exited).toBe(0);
  expect(program.logFiles()).toMatch(
    /baixando update.*instalando update.*encerrando motor antes de sair.*threads do motor encerradas/s,
  );
  await until("the installer to replace the program", isReplaced);
  await until(
    "the installer to end",
    async () => !(await stage.desktop.run("wine", "tasklist")).includes("TrevaleMacro-"),
  );
}

test("whatever is wrong with the feed or the download is refused, and nothing is run", async () => {
  const { program, view } = await openSettings(stage, { config: manual, env: server.environment });
  const payload = readFileSync(built("set_event.exe"));
  const signed = server.sign(payload);
  const base64 = (text: string) => Buffer.from(text).toString("base64");
  const send = (body: string | Buffer) => ((response) => response.end(body)) satisfies Responder;
  const status = (code: number) => ((response) => response.writeHead(code).end()) satisfies Responder;
  const offer = ({ version = "99.0.0", platform = "windows-x86_64", signature = base64(signed) }) =>
    send(
      JSON.stringify({ version, platforms: { [platform]: { url: `${server.address}/a.exe`, signature } } }),
    );
  const drip: Responder = (response) => {
    const timer = setInterval(() => response.write(" "), 200);
    response.on("close", () => clearInterval(timer));
  };
  const half =
    (then: Responder): Responder =>
    (response) =>
      response
        .writeHead(200, { "Content-Length": payload.length })
        .write(payload.subarray(0, payload.length / 2), () => then(response));
  const toPlainHttp: Responder = (response) =>
    response.writeHead(302, { Location: `${server.address.replace("https", "http")}/feed` }).end();
  const changed = Buffer.concat([payload.subarray(0, -1), Buffer.of(payload.at(-1)! ^ 1)]);
  const { version: running } = await view.invoke<{ version: string }>("get_app_info");

  const untrusted = "a conexão segura falhou ou o certificado do servidor não é confiável";
  const upToDate = "Nenhuma atualização disponível.";
  const cases: [string, { certificate?: Certificate; feed?: Responder; download?: Responder }][] = [
    [upToDate, { feed: status(204) }],
    [upToDate, { feed: offer({ version: running }) }],
    [upToDate, { feed: offer({ version: "0.9.0", platform: "linux-x86_64" }) }],
    [untrusted, { certificate: "untrusted" }],
    [untrusted, { certificate: "misnamed" }],
    ["o redirecionamento do servidor foi recusado", { feed: toPlainHttp }],
    ["o servidor respondeu com o status 500", { feed: status(500) }],
    [tooSlow, { feed: () => {} }],
    [tooSlow, { feed: drip }],
    ["documento do feed inválido: não é um objeto JSON", { feed: send("<html>") }],
    ["o feed não tem instalador para windows-x86_64", { feed: offer({ platform: "linux-x86_64" }) }],
    ["download: o servidor respondeu com o status 404", { download: status(404) }],
    ["download: a transferência foi interrompida", { download: half((response) => response.socket!.end()) }],
    ["download: o servidor ficou 30 s sem enviar dados", { download: half(() => {}) }],
    ["download: a assinatura não confere com o arquivo baixado", { download: send(changed) }],
    [
      "download: a assinatura foi feita com outra chave",
      { feed: offer({ signature: base64(server.sign(payload, { key: "other" })) }) },
    ],
    [
      "download: o comentário assinado foi alterado",
      { feed: offer({ signature: base64(signed.replace("original", "alterado")) }) },
    ],
    ["download: a assinatura não é Base64 válido", { feed: offer({ signature: "não é" }) }],
  ];
  for (const [refusal, { certificate = "trusted", feed = offer({}), download = send(payload) }] of cases) {
    server.present(certificate);
    server.responders.set(feedPath, feed).set("/a.exe", download);
    const answer = await until(refusal, async () => {
      const text = await view.invoke("install_update_now").then(
        () => "installed",
        (error: Error) => error.message,
      );
      return (text !== tooSlow || refusal === tooSlow) && text;
    });
    expect.soft(answer).toBe(refusal);
  }

  expect(staged()).toEqual([]);
  expect(program.records(/instalando update|encerramento ordenado/)).toEqual([]);
  expect(await program.quit()).toBe(0);
});

test("a feed over plain http is refused", async () => {
  const env = { TREVALE_UPDATE_FEED_URL: server.address.replace("https", "http") };
  const { view } = await openSettings(stage, { config: manual, env, tab: "conta" });
  const settings = new SettingsPage(view);
  await settings.button("Verificar agora").click();
  expect(await settings.page.getByRole("alert").innerText()).toBe(
    "endpoints: The configured updater endpoint must use a secure protocol like `https`.",
  );
});

test("the page announces a newer version, and the installer replaces the program but not the settings", async () => {
  const { program, view } = await openSettings(stage, {
    ...(await installOlderCopy()),
    config: manual,
    tab: "conta",
  });
  const settings = new SettingsPage(view);
  const { page } = settings;
  const shown = page.locator("main").getByRole("status");
  const install = settings.button("Atualizar agora (v99.0.0)");
  const badge = settings.button(/\(atualização disponível\)$/);
  const checkUntil = (text: string) =>
    until(text, async () => {
      await settings.button("Verificar agora").click();
      await settings.button("Verificar agora").waitFor();
      return (await shown.allInnerTexts()).join().includes(text);
    });

  await checkUntil("versão 99.0.0 disponível no canal stable");
  expect(await shown.innerText()).toMatch(/\) Correções e melhorias\.$/);
  await badge.waitFor();
  await settings.photograph("updates");

  await page.getByRole("radio", { name: "Nightly" }).check();
  await install.waitFor({ state: "detached" });
  await page.getByRole("radio", { name: "Stable" }).check();
  await page.getByText("Versão 99.0.0 disponível (aguardando sua confirmação).").waitFor();

  server.responders.set(feedPath, (response) => response.writeHead(204).end());
  await checkUntil("Você já está na versão mais recente do canal.");
  await badge.waitFor({ state: "detached" });
  expect(await view.invoke<UpdateCheckResult | null>("pending_update")).toBeNull();
  server.responders.clear();
  await checkUntil("99.0.0");

  await settings.field("Instalar atualizações automaticamente na abertura").check();
  expect((await settings.save()).updates.auto_install_on_startup).toBe(true);
  const saved = program.savedConfig();
  expect(downloads()).toEqual([]);
  await until("the download", async () => {
    // The button is enabled again after a failure, and gone with the program.
    await install.click({ timeout: 1000 }).catch(() => {});
    return downloads().length > 0;
  });
  await expectHandOver(program);
  expect(server.requests.slice(-2).map(({ headers }) => headers.accept)).toEqual([
    "application/json",
    "application/octet-stream",
  ]);
  expect(readFileSync(installed("Licenças de terceiros.txt"), "utf8")).toContain("Boost Software License");
  expect(existsSync(shortcut())).toBe(true);

  await stage.desktop.run("wine", installed("uninstall.exe"), "/S");
  await until("the program's folder to go", () => !existsSync(installed()));
  expect(existsSync(shortcut())).toBe(false);
  expect(program.savedConfig()).toBe(saved);
});

test("at launch the update waits while the game is played, and otherwise asks first", async () => {
  const config = `${targetsGame}[updates]\nauto_install_on_startup = true\n`;
  const options = { ...(await installOlderCopy()), config };
  const launch = async (meanwhile?: () => Promise<unknown>): Promise<Program> => {
    const program = await stage.start(options);
    await meanwhile?.();
    if (!(await program.logged(/update (in)?disponível/)).includes(tooSlow)) return program;
    await program.quit();
    return launch(meanwhile);
  };

  const game = await stage.openWindow();
  const busy = await launch(() => game.focus());
  expect(await busy.logged("aguardando ação do usuário")).toContain("game_focused=true");
  expect(downloads()).toEqual([]);
  await busy.quit();
  await game.close();

  const idle = await launch();
  const question = await stage.desktop.window("Trevale Macro .* Atualiza.*");
  await stage.desktop.xdotool("windowactivate", "--sync", question);
  await stage.desktop.screenshot("update-question", await stage.desktop.geometry(question));
  expect(idle.records("instalando update")).toEqual([]);
  await stage.desktop.press("alt+y");
  await expectHandOver(idle);
});
