import { execFileSync } from "node:child_process";
import { X509Certificate } from "node:crypto";
import { once } from "node:events";
import { readFileSync, writeFileSync } from "node:fs";
import type { IncomingMessage, ServerResponse } from "node:http";
import { createServer, type Server } from "node:https";
import type { AddressInfo } from "node:net";
import { join } from "node:path";

import { type Desktop, type Env, projectRoot } from "./desktop.ts";

export type Responder = (response: ServerResponse) => unknown;
export type Certificate = "trusted" | "untrusted" | "misnamed";

/** An HTTPS server that one desktop trusts, with keys to sign what it offers. */
export class UpdateServer {
  /** By path. Any other is served from the releases, or is a 404. */
  readonly responders = new Map<string, Responder>();
  readonly requests: IncomingMessage[] = [];

  private readonly server: Server = createServer((request, response) => this.answer(request, response));

  private constructor(private readonly folder: string) {}

  static async start(desktop: Desktop): Promise<UpdateServer> {
    const updates = new UpdateServer(desktop.folder("server"));
    for (const key of ["ours", "other"]) updates.run("minisign", `-G -W -p ${key}.pub -s ${key}.key`);
    updates.makeCertificates();
    await trust(desktop, new X509Certificate(updates.read("authority.crt")));
    updates.present("trusted");
    await once(updates.server.listen(0, "127.0.0.1"), "listening");
    return updates;
  }

  stop(): void {
    this.server.close();
    this.server.closeAllConnections();
  }

  reset(): void {
    this.responders.clear();
    this.requests.length = 0;
    this.present("trusted");
  }

  get address(): string {
    return `https://localhost:${(this.server.address() as AddressInfo).port}`;
  }

  /** Points the program at the stable feed here and at our key. */
  get environment(): Env {
    return {
      TREVALE_UPDATE_FEED_URL: `${this.address}/stable/latest-stable.json`,
      TREVALE_UPDATE_PUBKEY: this.read("ours.pub").toString("base64"),
    };
  }

  present(certificate: Certificate): void {
    this.server.setSecureContext({
      key: this.read(`${certificate}.key`),
      cert: this.read(`${certificate}.crt`),
    });
  }

  /** Publishes an installer as a release does. */
  release(installer: string, version: string, notes = ""): void {
    const args = [".", "stable", this.address, "ours.key", "ours.pub", installer, version, notes];
    execFileSync(join(projectRoot, "packaging/write_feed"), args, { cwd: this.folder });
  }

  /** The text of minisign's signature file. */
  sign(data: Buffer, { key = "ours", legacy = false } = {}): string {
    writeFileSync(join(this.folder, "data"), data);
    this.run("minisign", `-S ${legacy ? "-l " : ""}-s ${key}.key -t original -m data`);
    return this.read("data.minisig").toString();
  }

  private answer(request: IncomingMessage, response: ServerResponse): void {
    this.requests.push(request);
    // A connection that is kept would outlive a change of certificate.
    response.setHeader("Connection", "close");
    const responder = this.responders.get(request.url!);
    if (responder) return void responder(response);
    try {
      response.end(this.read(request.url!));
    } catch {
      response.writeHead(404).end();
    }
  }

  private makeCertificates(): void {
    const make = (name: string, subject: string, options: string) =>
      this.run(
        "openssl",
        `req -x509 -newkey rsa:2048 -noenc -days 2 -keyout ${name}.key -out ${name}.crt -subj /CN=${subject} ${options}`,
      );
    const forHost = (host: string) => `-addext subjectAltName=DNS:${host} -addext basicConstraints=CA:FALSE`;
    const issued = "-CA authority.crt -CAkey authority.key";
    make("authority", "Authority", "-addext keyUsage=keyCertSign");
    make("trusted", "localhost", `${forHost("localhost")} ${issued}`);
    make("misnamed", "elsewhere.invalid", `${forHost("elsewhere.invalid")} ${issued}`);
    make("untrusted", "localhost", forHost("localhost"));
  }

  private run(command: string, args: string): void {
    execFileSync(command, args.split(" "), { cwd: this.folder, stdio: "pipe" });
  }

  private read(name: string): Buffer {
    return readFileSync(join(this.folder, name));
  }
}

/** Adds a certificate to the user's Root store, in the form in which the registry keeps it. */
async function trust(desktop: Desktop, { raw, fingerprint }: X509Certificate): Promise<void> {
  const certificateProperty = 32;
  const header = Buffer.from(Uint32Array.of(certificateProperty, 1, raw.length).buffer);
  const key = `HKCU\\Software\\Microsoft\\SystemCertificates\\Root\\Certificates\\${fingerprint.replaceAll(":", "")}`;
  const blob = Buffer.concat([header, raw]).toString("hex");
  await desktop.run("wine", "reg", "add", key, "/v", "Blob", "/t", "REG_BINARY", "/d", blob, "/f");
}
